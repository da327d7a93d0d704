#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velq {

/// An exact decimal number of 34 digits: every price, quantity and total. Write literals as `12.50_m`.
class Decimal
{
public:
    Decimal() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Decimal(T value) : Decimal(Scaled(static_cast<std::int64_t>(value), 0))
    {}

    /// The number at 15 significant digits, which is all a double is sure of. Nothing for a number that is not finite
    /// or lies beyond about 7.9e28, the most the server can hold.
    static std::optional<Decimal> TryFromDouble(double value);
    /// As TryFromDouble, but throws ArgumentError.
    static Decimal FromDouble(double value);
    /// Reads "-12.5" or "1e3", whatever the culture. Nothing for other text or a number out of range.
    static std::optional<Decimal> TryParse(std::string_view text);

    double ToDouble() const;
    /// Plain digits with a point and no trailing zeros, whatever the culture: "-12.5", "1200".
    QString ToString() const;

    /// Rounds halves away from zero, as on an invoice.
    Decimal Round(int places) const;
    Decimal Truncate() const;
    /// The whole part; throws ArgumentError when it does not fit.
    std::int64_t ToInt64() const;

    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    /// Throws ArgumentError for a zero divisor.
    friend Decimal operator/(Decimal left, Decimal right);
    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);

private:
    friend struct DecimalBits;

    static Decimal Scaled(std::int64_t coefficient, int exponent);

    // IEEE 754 decimal128 in its binary encoding; this is 0 with exponent 0.
    std::uint64_t _low = 0;
    std::uint64_t _high = 0x3040'0000'0000'0000;
};

Decimal operator""_m(const char* digits);

} // namespace Velq
