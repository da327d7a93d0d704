#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace Velq {

/// A value in its stored form: NULL, an integer, a floating-point number or UTF-8 text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// How one type is stored: its declared column type, and its conversions to and from the stored form.
/// NULL reads as the type's default, which is how a column added later reads in old rows.
template <class T>
struct Storage;

template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
struct Storage<T>
{
    static constexpr auto ColumnType = "integer";
    static SqlValue Write(T value) { return static_cast<std::int64_t>(value); }

    static T Read(const SqlValue& stored)
    {
        const auto* number = std::get_if<std::int64_t>(&stored);
        return number ? static_cast<T>(*number) : T();
    }
};

template <>
struct Storage<Decimal>
{
    static constexpr auto ColumnType = "float";
    /// Throws for an amount that could not be read back.
    static SqlValue Write(Decimal value);
    static Decimal Read(const SqlValue& stored);
};

template <>
struct Storage<Text>
{
    static constexpr auto ColumnType = "varchar";
    static SqlValue Write(const Text& value);
    static Text Read(const SqlValue& stored);
};

template <>
struct Storage<Guid>
{
    static constexpr auto ColumnType = "varchar(36)";
    static SqlValue Write(const Guid& value);
    static Guid Read(const SqlValue& stored);
};

template <>
struct Storage<DateTime>
{
    static constexpr auto ColumnType = "bigint";
    static SqlValue Write(DateTime value) { return value.Ticks(); }
    static DateTime Read(const SqlValue& stored) { return DateTime::FromTicks(Storage<std::int64_t>::Read(stored)); }
};

template <class T>
struct Storage<std::optional<T>>
{
    static constexpr auto ColumnType = Storage<T>::ColumnType;
    static SqlValue Write(const std::optional<T>& value) { return value ? Storage<T>::Write(*value) : SqlValue(); }

    static std::optional<T> Read(const SqlValue& stored)
    {
        return stored.index() == 0 ? std::nullopt : std::optional(Storage<T>::Read(stored));
    }
};

template <class T>
SqlValue ToSql(const T& value)
{
    return Storage<T>::Write(value);
}

} // namespace Velq
