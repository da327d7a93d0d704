#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velq {

/// A duration in ticks of 100 nanoseconds; `count()` is what the store and the server hold.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Whether a clock time is known to be UTC. It only decides the "Z" on the wire; the store does not keep it.
enum class DateTimeKind { Unspecified, Utc };

/// A calendar date and clock time, in ticks since 1 January of year 1. Arithmetic stops at years 1 and 9999.
class DateTime
{
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(QDate date, TimeSpan timeOfDay = {});
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;
    QDate ToQDate() const;
    QTime ToQTime() const;

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    /// Keeps the day of the month, or takes the last one when the month is shorter.
    DateTime AddMonths(int months) const;

    /// "2024-03-05T14:30:00.25", with "Z" for UTC.
    QString ToIsoString() const;
    /// Keeps the clock time that the text states, whatever zone follows it. Nothing for text that is not ISO 8601.
    static std::optional<DateTime> TryParseIso(std::string_view text);

    friend DateTime operator+(DateTime time, TimeSpan span)
    {
        return FromTicks(time._ticks + span.count(), time._kind);
    }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime left, DateTime right) { return TimeSpan(left._ticks - right._ticks); }
    friend bool operator==(DateTime left, DateTime right) { return left._ticks == right._ticks; }
    friend std::strong_ordering operator<=>(DateTime left, DateTime right) { return left._ticks <=> right._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// An instant: a clock time together with its distance from UTC. Two are equal when they are the same instant.
class DateTimeOffset
{
public:
    /// The smallest value: the start of year 1.
    DateTimeOffset() = default;
    DateTimeOffset(DateTime clock, std::chrono::minutes offset);
    /// A UTC time with offset zero; any other is taken as local time.
    explicit DateTimeOffset(DateTime clock);

    static DateTimeOffset Now() { return UtcNow().ToLocalTime(); }
    static DateTimeOffset UtcNow() { return DateTimeOffset(DateTime::UtcNow()); }

    DateTime Clock() const { return _clock; }
    std::chrono::minutes Offset() const { return _offset; }
    DateTime UtcDateTime() const;
    DateTimeOffset ToLocalTime() const;

    DateTimeOffset AddDays(int days) const { return {_clock.AddDays(days), _offset}; }
    DateTimeOffset AddMonths(int months) const { return {_clock.AddMonths(months), _offset}; }

    /// "2024-03-05T08:30:00-06:00".
    QString ToIsoString() const;
    /// Text without a zone is taken as local time.
    static std::optional<DateTimeOffset> TryParseIso(std::string_view text);

    friend bool operator==(const DateTimeOffset& left, const DateTimeOffset& right)
    {
        return left.UtcDateTime() == right.UtcDateTime();
    }

    friend std::strong_ordering operator<=>(const DateTimeOffset& left, const DateTimeOffset& right)
    {
        return left.UtcDateTime() <=> right.UtcDateTime();
    }

private:
    DateTime _clock;
    std::chrono::minutes _offset{0};
};

} // namespace Velq
