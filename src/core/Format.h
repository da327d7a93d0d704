#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"

#include <QLocale>
#include <QString>

#include <boost/describe/enum_to_string.hpp>

#include <optional>

/// Every way a value is written for, or read from, a person. The letters are the formats' customary names.
namespace Velq::Format {

/// The user's locale, or en_US where that is C or POSIX, which has no currency sign.
QLocale Culture();

/// The culture's short date pattern with a four-digit year, and its short time pattern; for date and time boxes.
QString DatePattern();
QString TimePattern();

QString ShortDate(DateTime time); ///< "d": 7/3/2024
QString ShortTime(DateTime time); ///< "t": 2:30 PM
QString General(DateTime time);   ///< "g": 7/3/2024 2:30 PM
QString MonthDay(DateTime time);  ///< "M/d": 7/3

QString Currency(Decimal amount);                  ///< "C": $1,234.50
QString Number(Decimal value, int places = 2);     ///< "N": 1,234.50
QString Percent(Decimal fraction);                 ///< "P": 0.125 is 12.50%
QString Plain(Decimal value, int leastPlaces = 0); ///< every digit and no grouping: 1234.5

/// Reads a number written in the culture, with or without group separators.
std::optional<Decimal> ParseNumber(const QString& text);

inline QString Boolean(bool value)
{
    return value ? "True" : "False";
}

/// The member's name, or its number when a newer server sent a value we do not know.
template <class Enum>
QString Name(Enum value)
{
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

} // namespace Velq::Format
