#pragma once

#include <QObject>

#include <algorithm>
#include <vector>

namespace Velq {

/// The signals of ObservableCollection, which as a template cannot declare its own. Each follows its change.
class ObservableCollectionBase : public QObject
{
    Q_OBJECT

signals:
    void ItemAdded(int index);
    void ItemRemoved(int index);
    void ItemReplaced(int index);
    void CollectionReset();
    /// Follows each of the four above.
    void CollectionChanged();
};

/// A list that announces its changes, so that a grid or a choice box can follow it.
template <class T>
class ObservableCollection : public ObservableCollectionBase
{
public:
    using value_type = T;

    const std::vector<T>& Items() const { return _items; }
    int Count() const { return int(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    const T& operator[](int index) const { return _items.at(std::size_t(index)); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// The index of the first item that matches, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const
    {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? -1 : int(found - begin());
    }

    /// The first item that matches, or a default one (null for a Ref).
    template <class Predicate>
    T Find(Predicate matches) const
    {
        const int index = FindIndex(matches);
        return index < 0 ? T() : (*this)[index];
    }

    int IndexOf(const T& item) const
    {
        return FindIndex([&](const T& candidate) { return candidate == item; });
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item)
    {
        _items.insert(_items.begin() + index, std::move(item));
        emit ItemAdded(index);
        emit CollectionChanged();
    }

    void Replace(int index, T item)
    {
        _items.at(std::size_t(index)) = std::move(item);
        emit ItemReplaced(index);
        emit CollectionChanged();
    }

    void RemoveAt(int index)
    {
        _items.erase(_items.begin() + index);
        emit ItemRemoved(index);
        emit CollectionChanged();
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    /// Replaces everything with one announcement; cheaper than clearing and adding one by one.
    void Assign(std::vector<T> items)
    {
        _items.swap(items);
        emit CollectionReset();
        emit CollectionChanged();
    }

    void Clear() { Assign({}); }

private:
    std::vector<T> _items;
};

} // namespace Velq
