#pragma once

#include "core/Ref.h"
#include "core/Text.h"
#include "ui/controls/CollectionModel.h"

#include <QComboBox>

namespace Velq {

/// What a ChoiceBox does whatever its items are.
class ChoiceBoxBase : public QComboBox
{
    Q_OBJECT

public:
    /// Shown while nothing is chosen.
    void SetPlaceholder(const QString& text);

signals:
    void Edited();
    /// The user chose another entry; follows Edited, so a binding has already written it back.
    void SelectionChanged();

protected:
    ChoiceBoxBase();

    /// Selects the row; with none, shows `unlisted`: a choice that the list does not, or no longer, hold.
    void ShowChoice(int row, const QString& unlisted);
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString _placeholder;
    QString _unlisted;
};

/// Picks one of a list of records (Item is a Ref) or texts (Item is Text). Records are matched by ServerId, and the
/// choice outlasts any change of the list, so a reload in the middle of an edit disturbs nothing.
template <class Item>
class ChoiceBox : public ChoiceBoxBase
{
public:
    /// `display` gives an entry's text, for example `&Company::Name`.
    template <class Display = std::identity>
    explicit ChoiceBox(Display display = {})
        : _display([display](const Item& item) { return Text(std::invoke(display, item)).OrEmpty(); }),
          _model(new CollectionModel<Item>(
              1,
              [this](const Item& item, int, int role) { return role == Qt::DisplayRole ? _display(item) : QVariant(); },
              this))
    {
        setModel(_model);
        // Queued: QComboBox picks a row of its own when the list changes, and the model is still in mid-change.
        const auto reselect = [this] { SetValue(_value); };
        connect(_model, &QAbstractItemModel::modelReset, this, reselect, Qt::QueuedConnection);
        connect(_model, &QAbstractItemModel::rowsInserted, this, reselect, Qt::QueuedConnection);
        connect(_model, &QAbstractItemModel::rowsRemoved, this, reselect, Qt::QueuedConnection);
        connect(this, &QComboBox::activated, this, [this](int row) {
            if (row < 0 || Same(_model->At(row), _value))
                return;
            SetValue(_model->At(row));
            emit Edited();
            emit SelectionChanged();
        });
    }

    /// The collection must outlive its use here; the box follows its changes.
    void SetItems(const ObservableCollection<Item>* items)
    {
        _model->SetSource(items);
        SetValue(_value);
    }

    /// For a list that never changes.
    void SetFixedItems(std::vector<Item> items)
    {
        _fixedItems.Assign(std::move(items));
        SetItems(&_fixedItems);
    }

    Item Value() const { return _value; }

    void SetValue(Item value)
    {
        _value = std::move(value);
        const bool chosen = _value != Item();
        ShowChoice(chosen ? _model->FindRow([this](const Item& item) { return Same(item, _value); }) : -1,
                   chosen ? _display(_value) : QString());
    }

private:
    static bool Same(const Item& left, const Item& right)
    {
        if constexpr (requires { left->ServerId; })
            return left && right && left->ServerId == right->ServerId;
        else
            return left == right;
    }

    std::function<QString(const Item&)> _display;
    CollectionModel<Item>* _model;
    ObservableCollection<Item> _fixedItems;
    Item _value;
};

} // namespace Velq
