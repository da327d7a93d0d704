/*
 * Pins down the value types and their text: decimals, dates, instants and the formatting for the
 * user's culture. Most cases sit on an edge, such as a rounding half, a short month or a misplaced
 * separator. The expectations on local time need a zone five hours behind UTC in July and six in
 * January.
 */
#include "core/Error.h"
#include "core/Format.h"
#include "support/Testing.h"

#include <QScopeGuard>

#include <cmath>

namespace Velq {
namespace {

using namespace std::chrono_literals;

TEST(Decimal, IsExactWhereADoubleIsNot)
{
    EXPECT_EQ(0.1_m + 0.2_m, 0.3_m);
    EXPECT_EQ((1.10_m * 3).ToString(), "3.3");
    // Halves round away from zero, on both sides of it. As a double, 1.005 lies just below the
    // half and would give 1.00.
    EXPECT_EQ((1.005_m).Round(2), 1.01_m);
    EXPECT_EQ((-1.005_m).Round(2), -1.01_m);
    EXPECT_EQ((12_m / 100).ToString(), "0.12");
    // Cuts toward zero, where rounding down would give -8.
    EXPECT_EQ((-7.9_m).ToInt64(), -7);
    EXPECT_LT(-1_m, 0.001_m);
    EXPECT_THROW(1_m / 0, ArgumentError);
}

TEST(Decimal, TakesFifteenDigitsOfADouble)
{
    // The first sum is 0.30000000000000004 as a double, and fifteen digits drop the tail.
    const std::pair<double, const char*> cases[] = {{0.1 + 0.2, "0.3"},
                                                    {-1234.56, "-1234.56"},
                                                    {1200, "1200"},
                                                    {1.0 / 3, "0.333333333333333"},
                                                    {1e-7, "0.0000001"},
                                                    {-0.0, "0"},
                                                    {1e20, "100000000000000000000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Decimal::FromDouble(value).ToString(), text);
    EXPECT_EQ((19.99_m).ToDouble(), 19.99);
    for (const double refused : {double(NAN), double(INFINITY), 1e29})
        EXPECT_FALSE(Decimal::TryFromDouble(refused));
    for (const char* refused : {"", "abc", "1.2.3", "NaN", "Inf", "1e99", "1 "})
        EXPECT_FALSE(Decimal::TryParse(refused)) << refused;
}

TEST(DateTime, CountsTicksFromYearOne)
{
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 30).Ticks(), 638'452'458'000'000'000);
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
    // February has no 31st, so the day falls back to the 29th of a leap year.
    EXPECT_EQ(DateTime(2024, 5, 31, 6).AddMonths(-3), DateTime(2024, 2, 29, 6));
    // Stops at the earliest date and does not throw.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST(DateTime, IsoTextKeepsEveryTickAndTheStatedClock)
{
    for (const char* text : {"2024-03-05T14:30:00Z", "2024-03-05T14:30:00.1234567", "9999-12-31T23:59:59.25Z"})
        EXPECT_EQ(DateTime::TryParseIso(text)->ToIsoString(), text);
    // The offset is dropped and the stated clock kept, so this is 14:30 and not 20:30.
    EXPECT_EQ(DateTime::TryParseIso("2024-03-05T14:30:00-06:00"), DateTime(2024, 3, 5, 14, 30));
    for (const char* text : {"", "2024-02-30T00:00:00", "2024-03-05T24:00:00", "3/5/2024", "2024-03-05T14:30:00.Z"})
        EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
}

TEST(DateTimeOffset, IsAnInstant)
{
    const auto summer = *DateTimeOffset::TryParseIso("2024-07-01T17:00:00Z");
    EXPECT_EQ(summer.ToLocalTime().ToIsoString(), "2024-07-01T12:00:00-05:00");
    // A time without a zone is taken as local, so noon here is 17:00 UTC.
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 7, 1, 12)), summer);
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 1, 1)).Offset(), -6h);
    EXPECT_EQ(summer.ToLocalTime().UtcDateTime().ToIsoString(), "2024-07-01T17:00:00Z");
}

TEST(Format, FallsBackToAmericanUnderTheCLocale)
{
    const DateTime time(2024, 7, 3, 14, 5);
    EXPECT_EQ(Format::General(time), "7/3/2024 2:05 PM");
    EXPECT_EQ(Format::MonthDay(time), "7/3");
    EXPECT_EQ(Format::Currency(1234567.005_m), "$1,234,567.01");
    EXPECT_EQ(Format::Currency(-12.5_m), "($12.50)");
    // Rounds to zero, which must lose its parentheses as well.
    EXPECT_EQ(Format::Currency(-0.001_m), "$0.00");
    EXPECT_EQ(Format::Currency(12345678901234567.89_m), "$12,345,678,901,234,567.89");
    EXPECT_EQ(Format::Percent(0.125_m), "12.50%");
    EXPECT_EQ(Format::ParseNumber(" -1,234.5 "), -1234.5_m);
    // A group needs exactly three digits, and a separator needs digits after it.
    for (const char* refused : {"1e5", "12,50", "1,", ".", "1.2,345"})
        EXPECT_FALSE(Format::ParseNumber(refused)) << refused;
}

TEST(Format, FollowsTheUsersCulture)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    EXPECT_EQ(Format::ShortDate(DateTime(2024, 7, 3)), "03.07.2024");
    // Still month first, with only the separator taken from the culture.
    EXPECT_EQ(Format::MonthDay(DateTime(2024, 7, 3)), "7.3");
    EXPECT_EQ(Format::Number(-1234.5_m), "-1.234,50");
    EXPECT_EQ(Format::ParseNumber("1.234,5"), 1234.5_m);
    // The point separates groups here, so this is refused and not read as 1250.
    EXPECT_FALSE(Format::ParseNumber("12.50"));
}

} // namespace
} // namespace Velq
