/*
 * Turns typed hours into a TimeSpan and a TimeSpan back into text. ToTimeSpan strips the am and pm
 * marks and the spaces, then hands text with a colon to FromColonForm and a plain number to
 * FromNumber; input that is refused comes back as an empty optional.
 */
#include "viewmodels/DisplayExtensions.h"

#include "core/Format.h"

#include <QStringList>

namespace Velq::DisplayExtensions {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

/// More than this many would overflow a count of ticks.
constexpr std::int64_t MostHours = std::chrono::floor<hours>(TimeSpan::max()).count() - 1;

// The hour limit stops one short of the largest whole hour, so up to 59 minutes can be added
// without overflow.
std::optional<TimeSpan> HoursAndMinutes(std::int64_t wholeHours, std::int64_t wholeMinutes)
{
    if (wholeMinutes > 59 || wholeHours > MostHours)
        return std::nullopt;
    return hours(wholeHours) + minutes(wholeMinutes);
}

std::optional<TimeSpan> FromColonForm(const QString& text, bool am, bool pm)
{
    // A part that is no number counts as nothing, but a sign is there on purpose, and no time is below zero.
    if (text.contains('-') || text.contains(QChar(0x2212)) || text.contains(Format::Culture().negativeSign()))
        return std::nullopt;
    const QStringList parts = text.split(':');
    std::int64_t wholeHours = parts[0].toInt();
    if (am || pm) {
        if (wholeHours > 12)
            return std::nullopt;
        // On a 12-hour clock 12 counts as 0: 12:15am gives 0:15, 12:15pm gives 12:15 and 2:05pm
        // gives 14:05.
        wholeHours = wholeHours % 12 + (pm ? 12 : 0);
    }
    return HoursAndMinutes(wholeHours, parts[1].toInt());
}

// Below 100 the number is hours with a fraction, so 1.5 gives 1:30. From 100 on, the last two
// digits are minutes: 130 gives 1:30, and 175 is refused for its 75 minutes.
std::optional<TimeSpan> FromNumber(Decimal number, bool am, bool pm)
{
    if (number < 0 || number / 100 > MostHours)
        return std::nullopt;
    if (number >= 100)
        return HoursAndMinutes(number.ToInt64() / 100, number.ToInt64() % 100);

    if ((am || pm) && number.Truncate() == 12)
        number -= 12;
    if (pm)
        number += 12;
    return TimeSpan((number * TimeSpan(hours(1)).count()).ToInt64());
}

} // namespace

std::optional<TimeSpan> ToTimeSpan(const Text& text)
{
    QString rest = text.OrEmpty().toLower();
    const bool am = rest.contains("am");
    const bool pm = rest.contains("pm");
    if (am && pm)
        return std::nullopt;
    rest.remove("am").remove("pm").remove(' ');

    if (rest.isEmpty() && !am && !pm)
        return TimeSpan();
    if (rest.contains(':'))
        return FromColonForm(rest, am, pm);
    const auto number = Format::ParseNumber(rest);
    return number ? FromNumber(*number, am, pm) : std::nullopt;
}

QString ToTimespanString(TimeSpan duration)
{
    // The sign is printed apart from the hours, because -30 minutes divides to 0 hours and would
    // lose it; it comes out as -0:30. Seconds are cut off.
    const long long total = std::chrono::duration_cast<minutes>(duration).count();
    return QString::asprintf("%s%lld:%02lld", total < 0 ? "-" : "", std::abs(total) / 60, std::abs(total) % 60);
}

} // namespace Velq::DisplayExtensions
