#pragma once

#include "core/Error.h"
#include "store/mapper/TableMap.h"

#include <string>
#include <vector>

namespace Velq {

/// A condition on a table's rows, built from members and bound values:
/// `Col(&FieldTicket::CompanyId) == 5 && Col(&FieldTicket::WellName).Contains("Hawk")`.
struct Filter
{
    std::string Sql;
    std::vector<SqlValue> Values;

    friend Filter operator&&(const Filter& left, const Filter& right) { return Join(left, "AND", right); }
    friend Filter operator||(const Filter& left, const Filter& right) { return Join(left, "OR", right); }
    friend Filter operator!(const Filter& filter) { return {"NOT (" + filter.Sql + ")", filter.Values}; }

    /// `column` is one of `values`. The list is a single bound value, so its length is free and the statement reusable.
    static Filter In(const std::string& column, const std::vector<SqlValue>& values);

private:
    static Filter Join(const Filter& left, const char* word, const Filter& right);
};

/// A column holding a `Value`, to compare or order by. As in SQL, NULL passes no comparison.
template <class Value>
struct ColumnOf
{
    std::string Sql;

    Filter operator==(const Value& value) const { return Compare("=", value); }
    Filter operator!=(const Value& value) const { return Compare("<>", value); }
    Filter operator<(const Value& value) const { return Compare("<", value); }
    Filter operator>(const Value& value) const { return Compare(">", value); }
    Filter operator>=(const Value& value) const { return Compare(">=", value); }
    Filter IsNull() const { return {Sql + " IS NULL", {}}; }

    /// For integer, enumeration and GUID columns.
    template <class Range = std::initializer_list<Value>>
        requires(!std::is_same_v<Value, Text>)
    Filter In(const Range& values) const
    {
        std::vector<SqlValue> stored;
        stored.reserve(std::size(values));
        for (const auto& value : values)
            stored.push_back(ToSql<Value>(value));
        return Filter::In(Sql, stored);
    }

    /// A case-sensitive substring test in which no character is special.
    Filter Contains(const Text& part) const { return {"instr(" + Sql + ", ?) > 0", {ToSql(part)}}; }
    /// SQL's LIKE: ignores the case of ASCII letters; "%" and "_" are wildcards.
    Filter Like(const Text& pattern) const { return {Sql + " LIKE ?", {ToSql(pattern)}}; }
    /// The column with its ASCII letters in lower case.
    ColumnOf Lower() const { return {"lower(" + Sql + ")"}; }

private:
    Filter Compare(const char* sign, const Value& value) const { return {Sql + " " + sign + " ?", {ToSql(value)}}; }
};

template <class Value, class Owner>
ColumnOf<Value> Col(Value Owner::*member)
{
    const char* name = nullptr;
    ForEachMember<Owner>([&](auto candidate) {
        if constexpr (std::is_same_v<decltype(candidate.pointer), Value Owner::*const>) {
            if (candidate.pointer == member)
                name = candidate.name;
        }
    });
    if (!name)
        throw ArgumentError("The member is not a column.");
    return {Quoted(name)};
}

} // namespace Velq
