/*
 * Works out money in two steps that lines and tickets share: a SubTotal, then AfterDiscount on top
 * of it. A line's subtotal comes from its price rule, and a ticket's is the sum of its lines'
 * totals, so line discounts are already inside when the ticket's own discount applies. Nothing is
 * cached, so every call computes again from the records.
 */
#include "model/Pricing.h"

#include "core/Format.h"

#include <algorithm>

namespace Velq::Pricing {
namespace {

// Overload resolution picks the SubTotal for a line or a ticket. A Percent discount is a fraction:
// 200 with 0.15 gives 200 * 0.85 = 170, while an Amount of 15 gives 185.
template <class Discounted>
Decimal AfterDiscount(const Discounted& record)
{
    const Decimal subTotal = SubTotal(record);
    const Decimal discount = record.DiscountAmount.value_or(0);
    switch (record.DiscountType) {
    case DiscountType::Percent:
        return subTotal * (1 - discount);
    case DiscountType::Amount:
        return subTotal - discount;
    case DiscountType::None:
        break;
    }
    return subTotal;
}

} // namespace

Decimal SubTotal(const FieldTicketLineItem& line)
{
    const Decimal price = line.Price.value_or(0);
    const Decimal quantity = line.Quantity.value_or(0);
    const Decimal minimum = line.Minimum.value_or(0);
    // The part of the quantity above the minimum, at the alternative price. The max keeps a
    // quantity below the minimum from turning into a credit.
    const auto excessCharge = [&] { return line.AltPrice.value_or(0) * std::max(quantity - minimum, Decimal()); };

    switch (line.PriceRules) {
    case PriceRules::MinimumTotal:
        // Here the minimum is money, while in the other rules that use it it is a quantity. Price
        // 10, quantity 3 and minimum 50 give 50.
        return std::max(price * quantity, minimum);
    case PriceRules::MinimumQuantity:
        return price * std::max(quantity, minimum);
    case PriceRules::Threshold:
        // Price 10, alternative price 8, minimum 5 and quantity 7 give 10 * 5 + 8 * 2 = 66.
        return price * std::min(quantity, minimum) + excessCharge();
    case PriceRules::PackageThreshold:
        // The price buys the whole package, whatever part of it is used. The same numbers give 10
        // + 16 = 26, and quantity 0 still costs 10.
        return price + excessCharge();
    case PriceRules::Straight:
        break;
    }
    return price * quantity;
}

Decimal Total(const FieldTicketLineItem& line)
{
    return AfterDiscount(line);
}

Decimal SubTotal(const FieldTicket& ticket)
{
    // The sum relies on a default Decimal being zero, which is also the result for a ticket
    // without lines.
    Decimal sum;
    for (const auto& line : ticket.LineItems)
        sum += Total(*line);
    return sum;
}

Decimal Discount(const FieldTicket& ticket)
{
    return SubTotal(ticket) - Total(ticket);
}

Decimal Total(const FieldTicket& ticket)
{
    return AfterDiscount(ticket);
}

QString DiscountDisplay(DiscountType type, std::optional<Decimal> amount)
{
    if (amount && type == DiscountType::Percent)
        return Format::Percent(*amount);
    if (amount && type == DiscountType::Amount)
        return Format::Currency(*amount);
    return {};
}

Decimal DiscountAsEntered(DiscountType type, Decimal stored)
{
    return type == DiscountType::Percent ? stored * 100 : stored;
}

Decimal DiscountAsStored(DiscountType type, Decimal entered)
{
    return type == DiscountType::Percent ? entered / 100 : entered;
}

} // namespace Velq::Pricing
