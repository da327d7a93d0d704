/*
 * Writes dates and numbers in the user's culture and reads numbers back. Everything starts from
 * Culture, so the C locale fallback applies throughout. Currency, Number and Percent share
 * Magnitude for the unsigned digits and add the sign themselves, while ParseNumber reduces typed
 * text to ASCII before Decimal reads it.
 */
#include "core/Format.h"

#include <QRegularExpression>

namespace Velq::Format {
namespace {

/// The culture's digits, grouping and point for the size of `value`, built from its exact text and never a double.
QString Magnitude(Decimal value, int places)
{
    const QLocale culture = Culture();
    const QStringList parts = (value < 0 ? -value : value).Round(places).ToString().split('.');

    bool fits = false;
    const qulonglong whole = parts[0].toULongLong(&fits);
    // A whole part beyond 64 bits is shown ungrouped rather than cut.
    QString text = fits ? culture.toString(whole) : parts[0];
    if (places > 0) {
        text += culture.decimalPoint();
        // ToString drops trailing zeros, so they are put back: 1234.5 at two places has "5",
        // padded to "50".
        for (const QChar digit : parts.value(1).leftJustified(places, '0'))
            text += culture.toString(digit.digitValue());
    }
    return text;
}

} // namespace

QLocale Culture()
{
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : user;
}

QString DatePattern()
{
    QString pattern = Culture().dateFormat(QLocale::ShortFormat);
    // A four-digit pattern is left alone, since replacing each "yy" in it would double the year's
    // letters.
    return pattern.contains("yyyy") ? pattern : pattern.replace("yy", "yyyy");
}

QString TimePattern()
{
    static const QRegularExpression secondsAndZone(R"([:.]ss|\s*t+)");
    return Culture().timeFormat(QLocale::ShortFormat).remove(secondsAndZone);
}

QString ShortDate(DateTime time)
{
    return Culture().toString(time.ToQDate(), DatePattern());
}

QString ShortTime(DateTime time)
{
    return Culture().toString(time.ToQTime(), TimePattern());
}

QString General(DateTime time)
{
    return ShortDate(time) + ' ' + ShortTime(time);
}

QString MonthDay(DateTime time)
{
    static const QRegularExpression notALetter(R"([^\p{L}])");
    const QString separator = notALetter.match(DatePattern()).captured();
    return QString::number(time.ToQDate().month()) + separator + QString::number(time.ToQDate().day());
}

QString Currency(Decimal amount)
{
    // Qt knows where the sign and the symbol go but takes no decimal, so it lays out a 1 and the digits replace it.
    const QLocale culture = Culture();
    // The sign is taken after rounding, so -0.004 shows no minus. "$1" then becomes "$1,234.50".
    QString text = culture.toCurrencyString(amount.Round(2) < 0 ? -1 : 1);
    return text.replace(culture.toString(1), Magnitude(amount, 2));
}

QString Number(Decimal value, int places)
{
    return (value.Round(places) < 0 ? Culture().negativeSign() : QString()) + Magnitude(value, places);
}

QString Percent(Decimal fraction)
{
    return Number(fraction * 100) + Culture().percent();
}

QString Plain(Decimal value, int leastPlaces)
{
    const QStringList parts = value.ToString().split('.');
    const QString fraction = parts.value(1).leftJustified(leastPlaces, '0');
    return fraction.isEmpty() ? parts[0] : parts[0] + Culture().decimalPoint() + fraction;
}

std::optional<Decimal> ParseNumber(const QString& text)
{
    // A separator anywhere else is somebody's decimal point: "12,50" must never pass for 1250.
    static const QRegularExpression wellGrouped(R"(\A[+-]?([0-9]*|[0-9]{1,3}(,[0-9]{2,3})*,[0-9]{3})(\.[0-9]*)?\z)");

    const QLocale culture = Culture();
    // Some cultures write the minus as another character than the ASCII hyphen.
    const QString typed = text.trimmed().replace(culture.negativeSign(), "-");
    QString plain;
    for (const QChar letter : typed) {
        if (letter.isDigit())
            plain += QString::number(letter.digitValue());
        else if (letter == culture.decimalPoint())
            plain += '.';
        else if (letter == culture.groupSeparator())
            plain += ',';
        else if (letter == '-' || letter == '+')
            plain += letter;
        else
            return std::nullopt;
    }
    // Commas go only after the grouping has passed: "1,234.5" gives 1234.5. Groups of two allow
    // "12,34,567". Empty text matches the pattern, but TryParse refuses it for want of a digit.
    return wellGrouped.match(plain).hasMatch() ? Decimal::TryParse(plain.remove(',').toStdString()) : std::nullopt;
}

} // namespace Velq::Format
