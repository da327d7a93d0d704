#include "viewmodels/DisplayExtensions.h"

#include "core/Format.h"

#include <QStringList>

namespace Velq::DisplayExtensions {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

/// More than this many would overflow a count of ticks.
constexpr std::int64_t MostHours = std::chrono::floor<hours>(TimeSpan::max()).count() - 1;

TimeSpan HoursAndMinutes(std::int64_t wholeHours, std::int64_t wholeMinutes)
{
    if (std::abs(wholeMinutes) > 59 || std::abs(wholeHours) > MostHours)
        return {};
    return hours(wholeHours) + minutes(wholeMinutes);
}

TimeSpan FromColonForm(const QString& text, bool am, bool pm)
{
    const QStringList parts = text.split(':');
    std::int64_t wholeHours = parts[0].toInt();
    if (am || pm) {
        if (wholeHours > 12)
            return {};
        wholeHours = wholeHours % 12 + (pm ? 12 : 0);
    }
    // The sign belongs to the whole: "-1:30" is how an hour and a half below zero is shown.
    return HoursAndMinutes(wholeHours, text.startsWith('-') ? -parts[1].toInt() : parts[1].toInt());
}

TimeSpan FromNumber(Decimal number, bool am, bool pm)
{
    if (number / 100 > MostHours || number < -MostHours)
        return {};
    if (number >= 100)
        return HoursAndMinutes(number.ToInt64() / 100, number.ToInt64() % 100);

    if ((am || pm) && number.Truncate() == 12)
        number -= 12;
    if (pm)
        number += 12;
    return TimeSpan((number * TimeSpan(hours(1)).count()).ToInt64());
}

} // namespace

TimeSpan ToTimeSpan(const Text& text)
{
    QString rest = text.OrEmpty().toLower();
    const bool am = rest.contains("am");
    const bool pm = rest.contains("pm");
    if (am && pm)
        return {};
    rest.remove("am").remove("pm").remove(' ');

    if (rest.contains(':'))
        return FromColonForm(rest, am, pm);
    const auto number = Format::ParseNumber(rest);
    return number ? FromNumber(*number, am, pm) : TimeSpan();
}

QString ToTimespanString(TimeSpan duration)
{
    const long long total = std::chrono::duration_cast<minutes>(duration).count();
    return QString::asprintf("%s%lld:%02lld", total < 0 ? "-" : "", std::abs(total) / 60, std::abs(total) % 60);
}

} // namespace Velq::DisplayExtensions
