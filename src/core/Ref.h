#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velq {

/// A shared record or view model. Two are equal when they are the same object.
template <class T>
using Ref = std::shared_ptr<T>;

/// A pointer from a row back to its owner, which must not keep the owner alive.
template <class T>
using BackRef = std::weak_ptr<T>;

template <class T>
using List = std::vector<Ref<T>>;

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A list that tells "not there" from "empty". A null list reads like an empty one; adding to it makes it present.
template <class T>
class NullableList
{
public:
    using value_type = T;

    NullableList() = default;
    NullableList(std::vector<T> items) : _items(std::move(items)), _present(true) {}
    NullableList(std::initializer_list<T> items) : _items(items), _present(true) {}

    bool IsNull() const { return !_present; }
    const std::vector<T>& Items() const { return _items; }

    /// The items, to be changed. A null list becomes an empty one.
    std::vector<T>& Edit()
    {
        _present = true;
        return _items;
    }

    void Add(T item) { Edit().push_back(std::move(item)); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    T& operator[](std::size_t index) { return _items.at(index); }

private:
    std::vector<T> _items;
    bool _present = false;
};

/// The child records of an entity: null until a repository has loaded them.
template <class T>
using Rows = NullableList<Ref<T>>;

} // namespace Velq
