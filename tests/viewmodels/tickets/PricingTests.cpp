/*
 * Checks how line items and tickets are priced: a price rule turns quantity, price, minimum and
 * alternative price into a subtotal, and a discount is then taken off it. The tests go through the
 * display model that reads a stored line, the Pricing functions that sum a ticket, and the editing
 * model that limits a line's discount as values change. Percent discounts are stored as fractions,
 * so 0.15 means 15%, while the editing model takes and returns the percentage itself.
 */
#include "support/Testing.h"
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"

namespace Velq {
namespace {

using enum PriceRules;
using enum DiscountType;

TEST(Pricing, ALineIsPricedByItsRuleAndThenDiscounted)
{
    struct Case
    {
        PriceRules Rule;
        std::optional<Decimal> Price, Quantity, Minimum, AltPrice;
        DiscountType Type;
        std::optional<Decimal> Discount;
        Decimal SubTotal, Total;
        // Null means that the row makes no claim about the text, whereas an empty string demands
        // that no discount is displayed.
        const char* Display;
    };
    // MinimumTotal raises the product to the minimum (10 * 2 = 20 becomes 50), MinimumQuantity
    // raises the quantity (5 * 10 = 50). Threshold charges 5 at Price and the rest at AltPrice, 5
    // * 10 + 3 * 4 = 62; without a minimum, all 8 cost 4. PackageThreshold charges Price once for
    // up to 10 and AltPrice beyond that, 100 + 2 * 15 = 130. A missing price counts as zero, and
    // the unknown enum values in the last row price like Straight with no discount.
    const Case cases[] = {
        {Straight, 0.1_m, 3, 50, 9, None, {}, 0.3_m, 0.3_m, ""},
        {Straight, {}, 3, {}, {}, Percent, {}, 0, 0, ""},
        {MinimumTotal, 10, 2, 50, {}, None, 5, 50, 50, ""},
        {MinimumTotal, 10, 6, 50, {}, Percent, 0.15_m, 60, 51, "15.00%"},
        {MinimumQuantity, 10, 2, 5, {}, Amount, 12.5_m, 50, 37.5_m, "$12.50"},
        {MinimumQuantity, 10, 7, 5, {}, Amount, -5, 70, 75, nullptr},
        {Threshold, 10, 3, 5, 4, None, {}, 30, 30, ""},
        {Threshold, 10, 8, 5, 4, Percent, 1, 62, 0, "100.00%"},
        {Threshold, 10, 8, {}, 4, None, {}, 32, 32, ""},
        {PackageThreshold, 100, 4, 10, 15, None, {}, 100, 100, ""},
        {PackageThreshold, 100, 12, 10, 15, Amount, 200, 130, -70, "$200.00"},
        {PriceRules(7), 10, 2, 50, 4, DiscountType(9), 5, 20, 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // No line has a product: one that has left the price book must cost the same in the list as on paper.
        const FieldTicketLineItemDisplayViewModel line(
            New<FieldTicketLineItem>(FieldTicketLineItem{.Quantity = c.Quantity,
                                                         .Price = c.Price,
                                                         .AltPrice = c.AltPrice,
                                                         .Minimum = c.Minimum,
                                                         .PriceRules = c.Rule,
                                                         .DiscountType = c.Type,
                                                         .DiscountAmount = c.Discount}));
        EXPECT_EQ(line.SubTotal(), c.SubTotal);
        EXPECT_EQ(line.Total(), c.Total);
        if (c.Display)
            EXPECT_EQ(line.DiscountDisplay(), c.Display);
    }
}

TEST(Pricing, ATicketSumsItsDiscountedLinesAndItsOwnDiscountHasNoLimits)
{
    FieldTicket ticket;
    // The stored Total of 999 must be ignored: the lines are priced afresh as 150 and as 100 less
    // half, which gives 200.
    ticket.LineItems = {New<FieldTicketLineItem>(FieldTicketLineItem{.Quantity = 1, .Price = 150, .Total = 999}),
                        New<FieldTicketLineItem>(FieldTicketLineItem{
                            .Quantity = 1, .Price = 100, .DiscountType = Percent, .DiscountAmount = 0.5_m})};
    // Nothing clamps a ticket's discount: 150% of 200 leaves -100, and an amount of -5 raises the
    // total to 205.
    const std::tuple<DiscountType, std::optional<Decimal>, Decimal> cases[] = {
        {None, 25, 200},        {Percent, {}, 200}, {Percent, 0.1_m, 180},
        {Percent, 1.5_m, -100}, {Amount, 250, -50}, {Amount, -5, 205}};
    for (const auto& [type, amount, total] : cases) {
        ticket.DiscountType = type;
        ticket.DiscountAmount = amount;
        EXPECT_EQ(Pricing::SubTotal(ticket), 200);
        EXPECT_EQ(Pricing::Total(ticket), total);
        EXPECT_EQ(Pricing::Discount(ticket), 200 - total);
    }
}

TEST(Pricing, ALinesDiscountIsLimitedAsItIsEnteredAndKeepsItsNumberWhenItsTypeChanges)
{
    FieldTicketLineItemViewModel line(NewGuid());
    line.SetPrice(80);
    // Type, number entered, number stored. A percentage is divided by 100 and held between 0 and
    // 1; an amount is capped at the subtotal of 80 but may be negative.
    const std::tuple<const char*, Decimal, Decimal> cases[] = {
        {"Percent", 150, 1}, {"Percent", -5, 0}, {"Amount", 500, 80}, {"Amount", -5, -5}, {"Percent", 20, 0.2_m}};
    for (const auto& [type, entered, stored] : cases) {
        line.SetDiscountType(type);
        line.SetDiscountAmount(entered);
        EXPECT_EQ(line.Model()->DiscountAmount, stored);
    }
    // The 20 entered last stays 20 under every type, although Percent stores it as 0.2. An unknown
    // type name leaves Percent in force, so the total stays at 80 - 16 = 64.
    for (const auto& [type, total] : {std::pair("Amount", 60), {"None", 80}, {"Percent", 64}, {"Nonsense", 64}}) {
        line.SetDiscountType(type);
        EXPECT_EQ(line.DiscountAmount(), 20);
        EXPECT_EQ(line.Total(), total);
    }
    line.SetQuantity(std::nullopt);
    EXPECT_EQ(line.Model()->Quantity, Decimal(0));
}

TEST(Pricing, ALinesDiscountIsHeldToItsLimitsWhateverChangesItsSubTotal)
{
    FieldTicketLineItemViewModel line(NewGuid());
    line.SetQuantity(10);
    line.SetDiscountType("Percent");
    line.SetPrice(100);
    EXPECT_EQ(line.Model()->DiscountAmount, std::nullopt) << "no discount is no discount, whatever its limits";

    line.SetDiscountType("Amount");
    // Ten at 100 make 1000, so 800 fits. Threshold then charges 5 * 100 + 5 * 10 = 550 and the
    // discount reads 550, but the 800 is remembered and returns with the larger subtotal.
    line.SetDiscountAmount(800);
    // At the same price, a rule that charges less.
    line.SetProduct(New<Product>(Product{.Price = 100, .Minimum = 5, .AltPrice = 10, .PriceRules = Threshold}));
    EXPECT_EQ(std::tuple(line.DiscountAmount(), line.SubTotal(), line.Total()), std::tuple(550, 550, 0));
    line.SetProduct(New<Product>(Product{.Price = 100}));
    EXPECT_EQ(line.DiscountAmount(), 800);

    line.SetDiscountType("None");
    line.SetPrice(1);
    EXPECT_EQ(std::tuple(line.DiscountAmount(), line.Total()), std::tuple(800, 10))
        << "a discount of None has no limit";
    line.SetDiscountType("Amount");
    EXPECT_EQ(std::tuple(line.DiscountAmount(), line.Total()), std::tuple(10, 0));
}

TEST(Pricing, AStoredDiscountOutlivesASmallerSubTotalOnTheWayAndNoDiscountMakesACreditLess)
{
    // As a quantity that is retyped key by key passes through 5 on its way from 50 to 50.
    const auto stored = New<FieldTicketLineItem>(
        FieldTicketLineItem{.Quantity = 50, .Price = 42, .DiscountType = Amount, .DiscountAmount = 1500});
    FieldTicketLineItemViewModel line(NewGuid(), stored);
    // The subtotal falls from 2100 to 210, which holds the discount to 210 until the quantity is
    // back.
    line.SetQuantity(5);
    EXPECT_EQ(line.Total(), 0);
    line.SetQuantity(50);
    EXPECT_EQ(std::tuple(line.DiscountAmount(), line.Total()), std::tuple(1500, 600));

    FieldTicketLineItemViewModel credit(NewGuid());
    credit.SetDiscountType("Amount");
    credit.SetDiscountAmount(0);
    credit.SetPrice(-100);
    EXPECT_EQ(credit.Total(), -100);
    // The cap for a negative subtotal is zero. Capping at the subtotal itself would make the
    // discount -100 and wipe out the credit.
    credit.SetDiscountAmount(30);
    EXPECT_EQ(std::tuple(credit.DiscountAmount(), credit.Total()), std::tuple(0, -100));
}

} // namespace
} // namespace Velq
