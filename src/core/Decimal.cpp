/*
 * Does decimal arithmetic by handing values to the library's 128-bit BID functions. DecimalBits
 * turns the two stored words into the library's type and back, and Apply and Read wrap calls of a
 * common shape. Each call gets a fresh flags word that only ToInt64 looks at afterwards, so
 * inexact results are rounded without notice. The range limit is applied where doubles and parsed
 * text come in; arithmetic and literals don't check it.
 */
#include "core/Decimal.h"

#include "core/Error.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

// These select the calling convention of the library variant we link.
#define DECIMAL_CALL_BY_REFERENCE 0
// With these two at 0, rounding mode and flags are arguments of each call, as the function pointer
// taken by Apply requires.
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace Velq {

struct DecimalBits
{
    static BID_UINT128 Of(Decimal value) { return {{value._low, value._high}}; }

    static Decimal From(BID_UINT128 bits)
    {
        Decimal value;
        value._low = bits.w[0];
        value._high = bits.w[1];
        return value;
    }
};

namespace {

constexpr double Largest = 7.9228162514264e28;
constexpr double Smallest = 1e-28;
constexpr int SureDigits = 15;

Decimal Apply(BID_UINT128 (*operation)(BID_UINT128, BID_UINT128, _IDEC_round, _IDEC_flags*), Decimal left,
              Decimal right, _IDEC_round rounding = BID_ROUNDING_TO_NEAREST)
{
    _IDEC_flags flags = 0;
    return DecimalBits::From(operation(DecimalBits::Of(left), DecimalBits::Of(right), rounding, &flags));
}

// Takes its own copy because the library wants a writable, null-terminated string. It doesn't
// validate the text; TryParse does that beforehand.
Decimal Read(std::string text)
{
    _IDEC_flags flags = 0;
    return DecimalBits::From(bid128_from_string(text.data(), BID_ROUNDING_TO_NEAREST, &flags));
}

} // namespace

Decimal Decimal::Scaled(std::int64_t coefficient, int exponent)
{
    _IDEC_flags flags = 0;
    return DecimalBits::From(bid128_scalbn(bid128_from_int64(coefficient), exponent, BID_ROUNDING_TO_NEAREST, &flags));
}

std::optional<Decimal> Decimal::TryFromDouble(double value)
{
    if (!std::isfinite(value) || std::abs(value) > Largest)
        return std::nullopt;
    // Zero must leave here too: the loop below that strips trailing zeros would never end on a
    // coefficient of 0.
    if (std::abs(value) < Smallest)
        return Decimal();

    // "d.dddddddddddddde+xx", read by hand because every stored amount comes through here.
    std::array<char, 32> text{};
    std::to_chars(text.data(), text.data() + text.size() - 1, std::abs(value), std::chars_format::scientific,
                  SureDigits - 1);
    std::int64_t coefficient = 0;
    const char* next = text.data();
    for (; *next != 'e'; ++next) {
        if (*next != '.')
            coefficient = coefficient * 10 + (*next - '0');
    }
    // The point was skipped, so the exponent drops by the 14 digits after it. 12.5 is written
    // 1.25000000000000e+01, giving 125000000000000 and 1 - 14 = -13; stripping twelve zeros leaves
    // 125 and -1.
    int exponent = std::atoi(next + 1) - (SureDigits - 1);
    for (; coefficient % 10 == 0; coefficient /= 10)
        ++exponent;
    return Scaled(value < 0 ? -coefficient : coefficient, exponent);
}

Decimal Decimal::FromDouble(double value)
{
    if (const auto exact = TryFromDouble(value))
        return *exact;
    throw ArgumentError(QString("%1 is too large or is not a number.").arg(value));
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    static const QRegularExpression number(R"(\A[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,3})?\z)");
    if (!number.match(QString::fromLatin1(text.data(), qsizetype(text.size()))).hasMatch())
        return std::nullopt;
    const Decimal value = Read(std::string(text));
    // The limit is tested on the double, where "1e999" becomes infinity and fails. Tiny numbers
    // are kept, unlike in TryFromDouble.
    return std::abs(value.ToDouble()) <= Largest ? std::optional(value) : std::nullopt;
}

double Decimal::ToDouble() const
{
    _IDEC_flags flags = 0;
    // Adding zero turns a negative zero, which a product can leave behind, into a plain one.
    return bid128_to_binary64(DecimalBits::Of(*this), BID_ROUNDING_TO_NEAREST, &flags) + 0.0;
}

QString Decimal::ToString() const
{
    if (*this == 0)
        return "0";

    // The library writes a sign, the digits, "E" and the exponent.
    std::array<char, 64> text{};
    _IDEC_flags flags = 0;
    bid128_to_string(text.data(), DecimalBits::Of(*this), &flags);
    const char* mark = std::strchr(text.data(), 'E');
    // NaN and infinity are written without an exponent and are returned as they stand.
    if (!mark)
        return QString::fromLatin1(text.data());
    QString digits = QString::fromLatin1(text.data() + 1, mark - text.data() - 1);
    int exponent = std::atoi(mark + 1);

    for (; exponent < 0 && digits.endsWith('0'); ++exponent)
        digits.chop(1);
    if (exponent >= 0) {
        digits += QString(exponent, '0');
    } else {
        // Pads so that a digit stands before the point: "5" with exponent -3 becomes "0005", then
        // "0.005".
        digits = digits.rightJustified(1 - exponent, '0');
        digits.insert(digits.size() + exponent, '.');
    }
    return text[0] == '-' ? "-" + digits : digits;
}

Decimal Decimal::Round(int places) const
{
    // Quantize takes only the exponent of its second operand, so 1E-2 asks for two places: 2.345
    // gives 2.35 and -2.345 gives -2.35.
    const Decimal rounded = Apply(bid128_quantize, *this, Scaled(1, -places), BID_ROUNDING_TIES_AWAY);
    // A number too long to be written with that many places has none to round away.
    return bid128_isNaN(DecimalBits::Of(rounded)) ? *this : rounded;
}

Decimal Decimal::Truncate() const
{
    _IDEC_flags flags = 0;
    return DecimalBits::From(bid128_round_integral_zero(DecimalBits::Of(*this), &flags));
}

std::int64_t Decimal::ToInt64() const
{
    _IDEC_flags flags = 0;
    // Drops the fraction, so -2.7 gives -2, and raises the invalid flag when the result doesn't
    // fit 64 bits.
    const std::int64_t whole = bid128_to_int64_int(DecimalBits::Of(*this), &flags);
    if (flags & BID_INVALID_EXCEPTION)
        throw ArgumentError(ToString() + " is too large for a whole number.");
    return whole;
}

Decimal operator+(Decimal left, Decimal right)
{
    return Apply(bid128_add, left, right);
}

Decimal operator-(Decimal left, Decimal right)
{
    return Apply(bid128_sub, left, right);
}

Decimal operator*(Decimal left, Decimal right)
{
    return Apply(bid128_mul, left, right);
}

Decimal operator/(Decimal left, Decimal right)
{
    if (right == 0)
        throw ArgumentError("Division by zero.");
    return Apply(bid128_div, left, right);
}

bool operator==(Decimal left, Decimal right)
{
    _IDEC_flags flags = 0;
    return bid128_quiet_equal(DecimalBits::Of(left), DecimalBits::Of(right), &flags) != 0;
}

std::weak_ordering operator<=>(Decimal left, Decimal right)
{
    _IDEC_flags flags = 0;
    if (bid128_quiet_less(DecimalBits::Of(left), DecimalBits::Of(right), &flags))
        return std::weak_ordering::less;
    return left == right ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

// Receives the literal's characters as written, so 0.1_m never passes through a double. Digit
// separators, as in 1'000_m, must go before the library reads it.
Decimal operator""_m(const char* digits)
{
    std::string text = digits;
    std::erase(text, '\'');
    return Read(std::move(text));
}

} // namespace Velq
