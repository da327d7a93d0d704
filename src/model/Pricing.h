#pragma once

#include "model/FieldTicket.h"

/// What a line and a ticket cost. The editor, the signature page and the printout all ask here, so they cannot
/// disagree. An absent number counts as 0; nothing is rounded or clamped.
namespace Velq::Pricing {

/// By the line's price rule, before its discount.
Decimal SubTotal(const FieldTicketLineItem& line);
/// After the line's discount.
Decimal Total(const FieldTicketLineItem& line);

/// The sum of the lines' totals: after their discounts, before the ticket's.
Decimal SubTotal(const FieldTicket& ticket);
/// What the ticket's own discount takes off, in money.
Decimal Discount(const FieldTicket& ticket);
Decimal Total(const FieldTicket& ticket);

/// "15.00%" or "$25.00"; empty without an amount or for DiscountType::None.
QString DiscountDisplay(DiscountType type, std::optional<Decimal> amount);

/// A stored discount as people enter it: 15 for the fraction 0.15 of a Percent discount, otherwise the amount itself.
Decimal DiscountAsEntered(DiscountType type, Decimal stored);
Decimal DiscountAsStored(DiscountType type, Decimal entered);

/// Gives a line or a ticket another kind of discount, keeping the number that was entered: 15% becomes $15.
template <class Discounted>
void SwitchDiscountType(Discounted& record, DiscountType type)
{
    if (record.DiscountAmount)
        record.DiscountAmount = DiscountAsStored(type, DiscountAsEntered(record.DiscountType, *record.DiscountAmount));
    record.DiscountType = type;
}

} // namespace Velq::Pricing
