#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Error.h"
#include "core/Guid.h"
#include "core/Members.h"
#include "core/ObservableCollection.h"
#include "core/Ref.h"
#include "core/Text.h"

#include <functional>
#include <optional>
#include <variant>

namespace Velq {

/// A property's value, reduced to what ordering needs. An absent value comes before any other; text follows the
/// culture.
struct SortKey
{
    SortKey() = default;
    SortKey(Decimal number) : Value(number) {}
    SortKey(DateTime time) : Value(time.Ticks()) {}
    SortKey(const Guid& id) : Value(id) {}
    SortKey(const QString& text) : Value(text) {}
    SortKey(const Text& text) : SortKey(text.IsNull() ? SortKey() : SortKey(text.OrEmpty())) {}

    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    SortKey(T number) : Value(static_cast<std::int64_t>(number))
    {}

    template <class T>
    SortKey(const std::optional<T>& value) : SortKey(value ? SortKey(*value) : SortKey())
    {}

    std::variant<std::monostate, std::int64_t, Decimal, Guid, QString> Value;
};

namespace Detail {
std::vector<std::size_t> SortedOrder(const std::vector<SortKey>& keys, bool isAscending);
}

/// The items in the order of their keys. Items with equal keys keep their order, in either direction.
template <class Item, class KeyOf>
std::vector<Item> OrderedBy(const std::vector<Item>& items, const KeyOf& keyOf, bool isAscending = true)
{
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (const Item& item : items)
        keys.emplace_back(std::invoke(keyOf, *item));

    std::vector<Item> ordered;
    ordered.reserve(items.size());
    for (const std::size_t index : Detail::SortedOrder(keys, isAscending))
        ordered.push_back(items[index]);
    return ordered;
}

namespace DataGridHelper {

/// Reorders the rows by the property of that name: a member that the row's type lists, or, for a view model, whatever
/// its static `SortKeyOf(name)` reads. Throws ArgumentError when there is no such property.
template <class Row>
void Sort(ObservableCollection<Ref<Row>>& collection, const QString& propertyName, bool isAscending)
{
    std::function<SortKey(const Row&)> keyOf;
    if constexpr (requires { Row::SortKeyOf(propertyName); }) {
        keyOf = Row::SortKeyOf(propertyName);
    } else {
        ForEachMember<Row>([&]<class Member>(Member) {
            if (propertyName == Member::name)
                keyOf = [](const Row& row) { return SortKey(row.*Member::pointer); };
        });
    }
    if (!keyOf)
        throw ArgumentError("The list cannot be sorted by " + propertyName + ".");
    collection.Assign(OrderedBy(collection.Items(), keyOf, isAscending));
}

} // namespace DataGridHelper
} // namespace Velq
