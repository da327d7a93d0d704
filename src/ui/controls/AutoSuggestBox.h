#pragma once

#include "ui/controls/CollectionModel.h"
#include "ui/controls/TextBox.h"

#include <QPointer>

class QListView;

namespace Velq {

/// How one suggestion is listed, and what choosing it puts into the box.
struct Suggestion
{
    QString BoxText;
    QString Title;
    /// A second, quieter line.
    QString Detail;
    /// At the right-hand end, such as a price.
    QString Trailing;
};

/// A text box with a list of suggestions under it. It hands its text over at every change; its owner answers TextTyped
/// by refilling the collection that the list shows.
class AutoSuggestBox : public TextBox
{
    Q_OBJECT

public:
    AutoSuggestBox();
    ~AutoSuggestBox() override;

    /// Adds the search button, which submits the text like Enter.
    void ShowQueryButton();
    /// For suggestions that say more than fits under the box.
    void SetListWidth(int width) { _listWidth = width; }

    /// `describe` takes an item and gives its Suggestion.
    template <class Item, class Describe>
    void SetItems(const ObservableCollection<Item>* items, Describe describe)
    {
        auto* model = new CollectionModel<Item>(
            1, [describe](const Item& item, int, int role) { return Read(describe(item), role); }, this);
        model->SetSource(items);
        SetModel(model);
    }

signals:
    /// The user, and not the program or a chosen suggestion, changed the text.
    void TextTyped(const QString& text);
    /// `index` is the suggestion's place in the collection. Its text is in the box by now.
    void SuggestionChosen(int index);
    /// Enter, the search button, or a chosen suggestion.
    void QuerySubmitted(const QString& queryText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QVariant Read(const Suggestion& suggestion, int role);
    void SetModel(QAbstractItemModel* model);
    void UpdateList();
    void CloseList();
    void Choose(const QModelIndex& index);

    QAbstractItemModel* _model = nullptr;
    /// Lies over the page as a child of the window. Unlike a pop-up window it takes neither the focus nor the keyboard.
    QPointer<QListView> _list;
    int _listWidth = 0;
    bool _wantsList = false;
};

} // namespace Velq
