#pragma once

#include "core/ObservableCollection.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace Velq {

/// Presents an ObservableCollection to Qt's item views.
///
/// It keeps a copy of the items, since a view must hear of a change before it happens and the collection tells only
/// afterwards. Items appended one by one reach the view together, on the next turn of the event loop.
template <class Item>
class CollectionModel : public QAbstractTableModel
{
public:
    using Reader = std::function<QVariant(const Item& item, int column, int role)>;

    CollectionModel(int columns, Reader read, QObject* parent)
        : QAbstractTableModel(parent), _columns(columns), _read(std::move(read))
    {}

    void SetSource(const ObservableCollection<Item>* source)
    {
        if (_source)
            disconnect(_source, nullptr, this, nullptr);
        _source = source;
        if (source) {
            connect(source, &ObservableCollectionBase::ItemAdded, this, &CollectionModel::OnAdded);
            connect(source, &ObservableCollectionBase::ItemRemoved, this, &CollectionModel::OnRemoved);
            connect(source, &ObservableCollectionBase::ItemReplaced, this, &CollectionModel::OnReplaced);
            connect(source, &ObservableCollectionBase::CollectionReset, this, &CollectionModel::OnReset);
        }
        OnReset();
    }

    /// A default item (null for a Ref) where there is no such row.
    Item At(int row) const { return row >= 0 && row < rowCount() ? _items[std::size_t(row)] : Item(); }

    /// The first row that matches, or -1.
    template <class Predicate>
    int FindRow(Predicate matches)
    {
        Flush();
        const auto found = std::find_if(_items.begin(), _items.end(), matches);
        return found == _items.end() ? -1 : int(found - _items.begin());
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_items.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : _columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() ? _read(_items.at(std::size_t(index.row())), index.column(), role) : QVariant();
    }

private:
    void Flush()
    {
        if (_appended.empty())
            return;
        const std::vector<Item> appended = std::exchange(_appended, {});
        beginInsertRows({}, rowCount(), rowCount() + int(appended.size()) - 1);
        _items.insert(_items.end(), appended.begin(), appended.end());
        endInsertRows();
    }

    void OnAdded(int row)
    {
        if (row == _source->Count() - 1) {
            if (_appended.empty())
                QTimer::singleShot(0, this, [this] { Flush(); });
            _appended.push_back((*_source)[row]);
            return;
        }
        Flush();
        beginInsertRows({}, row, row);
        _items.insert(_items.begin() + row, (*_source)[row]);
        endInsertRows();
    }

    void OnRemoved(int row)
    {
        Flush();
        beginRemoveRows({}, row, row);
        _items.erase(_items.begin() + row);
        endRemoveRows();
    }

    void OnReplaced(int row)
    {
        Flush();
        _items[std::size_t(row)] = (*_source)[row];
        emit dataChanged(index(row, 0), index(row, _columns - 1));
    }

    void OnReset()
    {
        beginResetModel();
        _appended.clear();
        _items = _source ? _source->Items() : std::vector<Item>();
        endResetModel();
    }

    int _columns;
    Reader _read;
    QPointer<const ObservableCollection<Item>> _source;
    std::vector<Item> _items;
    std::vector<Item> _appended;
};

} // namespace Velq
