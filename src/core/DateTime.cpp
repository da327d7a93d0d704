/*
 * Converts between ISO 8601 text, calendar dates and tick counts, and between local time and UTC.
 * Text goes through Scanner, which remembers a failure and carries on, so ParseIso has to check
 * only once, at the end. DateTime takes just the clock from that result, while DateTimeOffset also
 * uses the offset or falls back to the local one. Tick counts are clamped in FromTicks, so
 * arithmetic past either end gives the first or last tick.
 */
#include "core/DateTime.h"

#include <QDateTime>

#include <algorithm>

namespace Velq {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::int64_t TicksPerSecond = TimeSpan(seconds(1)).count();
constexpr std::int64_t TicksPerDay = TimeSpan(std::chrono::days(1)).count();
// Subtracted from a Julian day to give whole days since tick zero: 2 January of year 1 is
// 1,721,427 and becomes day 1.
constexpr std::int64_t JulianDayOfYearOne = 1'721'426;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;

/// Walks through ISO 8601 text. A download holds tens of thousands of dates, too many for a regular expression.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Finished() const { return !_failed && _rest.empty(); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Take(char expected)
    {
        if (!_rest.starts_with(expected))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { _failed |= !Take(expected); }

    // Needs exactly this many digits; fewer, or a value above the largest, marks the scan as
    // failed. Further digits are left for the next step, so "2024-123" reads month 12 and then
    // fails where a "-" is expected.
    int Number(int digits, int largest)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1))
            value = value * 10 + (_rest.front() - '0');
        _failed |= digits > 0 || value > largest;
        return value;
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

TimeSpan ScanTimeOfDay(Scanner& text)
{
    TimeSpan time = hours(text.Number(2, 23));
    text.Expect(':');
    time += minutes(text.Number(2, 59));
    if (text.Take(':'))
        time += seconds(text.Number(2, 59));
    if (text.Take('.')) {
        // Each digit is worth a tenth of the one before: ".25" adds 2 × 1,000,000 and 5 × 100,000
        // ticks. From the eighth digit on the weight is 0, so finer digits are read but add
        // nothing. A point without a digit fails.
        std::int64_t weight = TicksPerSecond;
        do {
            weight /= 10;
            time += TimeSpan(text.Number(1, 9) * weight);
        } while (text.AtDigit());
    }
    return time;
}

struct IsoTime
{
    DateTime Clock;
    std::optional<minutes> Offset;
};

std::optional<IsoTime> ParseIso(std::string_view source)
{
    Scanner text(source);
    const int year = text.Number(4, 9999);
    text.Expect('-');
    const int month = text.Number(2, 12);
    text.Expect('-');
    // A day such as 30 February passes the range check but makes an invalid QDate, which rejects
    // the text at the end.
    const QDate date(year, month, text.Number(2, 31));
    const TimeSpan time = text.Take('T') ? ScanTimeOfDay(text) : TimeSpan();

    IsoTime result{DateTime(date, time), std::nullopt};
    if (text.Take('Z')) {
        result.Clock = DateTime::FromTicks(result.Clock.Ticks(), DateTimeKind::Utc);
    } else if (const bool behind = text.Take('-'); behind || text.Take('+')) {
        // The minutes may follow with a colon, without one, or not at all: "-06:30" and "-0630"
        // both give -390, and "+02" gives 120.
        minutes offset = hours(text.Number(2, 14));
        if (text.Take(':') || text.AtDigit())
            offset += minutes(text.Number(2, 59));
        result.Offset = behind ? -offset : offset;
    }
    return text.Finished() && date.isValid() ? std::optional(result) : std::nullopt;
}

minutes OffsetOf(const QDateTime& local)
{
    return minutes(local.offsetFromUtc() / 60);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(QDate(year, month, day), hours(hour) + minutes(minute) + seconds(second))
{}

DateTime::DateTime(QDate date, TimeSpan timeOfDay)
{
    // An invalid date counts as day 0, and one beyond the range is moved to the nearest day within
    // it before the multiplication.
    const std::int64_t day = date.isValid() ? date.toJulianDay() - JulianDayOfYearOne : 0;
    *this = FromTicks(std::clamp<std::int64_t>(day, 0, LastTick / TicksPerDay) * TicksPerDay) + timeOfDay;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    DateTime time;
    time._ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    time._kind = kind;
    return time;
}

DateTime DateTime::Now()
{
    return DateTimeOffset::Now().Clock();
}

DateTime DateTime::UtcNow()
{
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc) + sinceEpoch;
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(_ticks % TicksPerDay);
}

QDate DateTime::ToQDate() const
{
    return QDate::fromJulianDay(JulianDayOfYearOne + _ticks / TicksPerDay);
}

QTime DateTime::ToQTime() const
{
    return QTime::fromMSecsSinceStartOfDay(int(std::chrono::floor<std::chrono::milliseconds>(TimeOfDay()).count()));
}

DateTime DateTime::AddMonths(int months) const
{
    // The constructor yields an unspecified kind, so the ticks are wrapped again with the kind of
    // this time.
    return FromTicks(DateTime(ToQDate().addMonths(months), TimeOfDay())._ticks, _kind);
}

QString DateTime::ToIsoString() const
{
    QString text = ToQDate().toString(Qt::ISODate) + 'T' + ToQTime().toString(Qt::ISODate);
    if (const std::int64_t fraction = _ticks % TicksPerSecond) {
        // Padding to seven digits keeps the leading zeros: 500,000 ticks become "0500000" and,
        // once trimmed, ".05". The trimming stops because the fraction is not zero.
        text += '.' + QString::number(fraction).rightJustified(7, '0');
        while (text.endsWith('0'))
            text.chop(1);
    }
    return _kind == DateTimeKind::Utc ? text + 'Z' : text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text)
{
    const auto parsed = ParseIso(text);
    return parsed ? std::optional(parsed->Clock) : std::nullopt;
}

// Rebuilding the clock from its ticks drops the UTC kind; otherwise ToIsoString would write a "Z"
// in front of the offset.
DateTimeOffset::DateTimeOffset(DateTime clock, minutes offset)
    : _clock(DateTime::FromTicks(clock.Ticks())), _offset(offset)
{}

// The local offset is looked up for the given date and not for today, so summer and winter times
// each get their own.
DateTimeOffset::DateTimeOffset(DateTime clock)
    : DateTimeOffset(clock, clock.Kind() == DateTimeKind::Utc ? minutes(0)
                                                              : OffsetOf(QDateTime(clock.ToQDate(), clock.ToQTime())))
{}

DateTime DateTimeOffset::UtcDateTime() const
{
    // The offset is what local time is ahead of UTC, so 08:30 at -06:00 becomes 14:30.
    return DateTime::FromTicks(_clock.Ticks(), DateTimeKind::Utc) - _offset;
}

DateTimeOffset DateTimeOffset::ToLocalTime() const
{
    const DateTime utc = UtcDateTime();
    const minutes offset = OffsetOf(QDateTime::fromSecsSinceEpoch((utc.Ticks() - UnixEpochTicks) / TicksPerSecond));
    return {utc + offset, offset};
}

QString DateTimeOffset::ToIsoString() const
{
    // The sign is written separately, so hours and minutes come from the absolute value: -390
    // gives 6 and 30, and "-06:30".
    const int distance = int(std::chrono::abs(_offset).count());
    return _clock.ToIsoString() +
           QString::asprintf("%c%02d:%02d", _offset < minutes(0) ? '-' : '+', distance / 60, distance % 60);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParseIso(std::string_view text)
{
    const auto parsed = ParseIso(text);
    if (!parsed)
        return std::nullopt;
    return parsed->Offset ? DateTimeOffset(parsed->Clock, *parsed->Offset) : DateTimeOffset(parsed->Clock);
}

} // namespace Velq
