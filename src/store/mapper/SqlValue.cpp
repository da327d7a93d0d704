/*
 * Converts decimals, texts and GUIDs to and from their stored form.
 */
#include "store/mapper/SqlValue.h"

#include "core/Error.h"

#include <cmath>

namespace Velq {

SqlValue Storage<Decimal>::Write(Decimal value)
{
    const double stored = value.ToDouble();
    // Rounding to double can lift an amount near Decimal's limit beyond it, so above 1e28 the way
    // back is tried first.
    if (std::abs(stored) > 1e28 && !Decimal::TryFromDouble(stored))
        throw ArgumentError("The amount " + value.ToString() + " is too large to store.");
    return stored;
}

Decimal Storage<Decimal>::Read(const SqlValue& stored)
{
    const auto* number = std::get_if<double>(&stored);
    // A whole number may be stored as an integer; NULL ends up as 0.
    return number ? Decimal::FromDouble(*number) : Decimal(Storage<std::int64_t>::Read(stored));
}

SqlValue Storage<Text>::Write(const Text& value)
{
    // A null text becomes NULL, so it stays distinct from an empty one.
    return value.IsNull() ? SqlValue() : SqlValue(value.OrEmpty().toStdString());
}

Text Storage<Text>::Read(const SqlValue& stored)
{
    const auto* text = std::get_if<std::string>(&stored);
    return text ? Text(QString::fromStdString(*text)) : Text();
}

SqlValue Storage<Guid>::Write(const Guid& value)
{
    return value.toByteArray(QUuid::WithoutBraces).toStdString();
}

Guid Storage<Guid>::Read(const SqlValue& stored)
{
    const auto* text = std::get_if<std::string>(&stored);
    return text ? Guid::fromString(QLatin1String(text->data(), qsizetype(text->size()))) : Guid();
}

} // namespace Velq
