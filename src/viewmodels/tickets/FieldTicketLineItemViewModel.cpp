/*
 * Edits a priced line and keeps its discount within limits as product, quantity, price or discount
 * type change. Those setters end in HoldDiscount, which works out the stored discount afresh from
 * the number in _entered, not from the last limited result. That number belongs to one line and is
 * dropped when the type changes.
 */
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"

#include <algorithm>

namespace Velq {

FieldTicketLineItemViewModel::FieldTicketLineItemViewModel(Guid ticketId, const Ref<FieldTicketLineItem>& model)
    : LineItemValues(ticketId, model ? model : NewLine())
{}

Ref<FieldTicketLineItem> FieldTicketLineItemViewModel::NewLine()
{
    auto line = New<FieldTicketLineItem>();
    line->Quantity = 1;
    line->Price = 1;
    return line;
}

void FieldTicketLineItemViewModel::SetProduct(const Ref<Velq::Product>& value)
{
    FieldTicketLineItem& line = *Model();
    if (!value || value == line.Product)
        return;
    line.Product = value;
    line.ProductId = value->ServerId;
    line.AltPrice = value->AltPrice;
    line.Minimum = value->Minimum;
    // The rule and minimum go in before SetPrice, which already holds the discount against the new
    // subtotal.
    line.PriceRules = value->PriceRules;
    SetPrice(value->Price);
    SetProductCode(value->ProductCode);
    SetDescription(value->ProductName);
    // Another rule changes the totals even at the same price.
    OnPropertiesChanged({"Product", "SubTotal", "Total"});
    // SetPrice does nothing further when the price is unchanged, yet a new rule may still have
    // moved the subtotal.
    HoldDiscount();
}

void FieldTicketLineItemViewModel::SetQuantity(std::optional<Decimal> value)
{
    if (Set(Model()->Quantity, value.value_or(0), "Quantity")) {
        OnPropertiesChanged({"SubTotal", "Total"});
        HoldDiscount();
    }
}

void FieldTicketLineItemViewModel::SetPrice(std::optional<Decimal> value)
{
    if (Set(Model()->Price, value.value_or(0), "Price")) {
        OnPropertiesChanged({"SubTotal", "Total"});
        HoldDiscount();
    }
}

void FieldTicketLineItemViewModel::SetDiscountType(Velq::DiscountType value)
{
    if (Set(Model()->DiscountType, value, "DiscountType")) {
        OnPropertiesChanged({"DiscountDisplay", "DiscountPercent", "DiscountNumber", "Total"});
        HoldDiscountOfNewType();
    }
}

void FieldTicketLineItemViewModel::SetDiscountType(const Text& name)
{
    const auto type = DiscountTypeNames::Parse(name);
    if (!type || type == DiscountType())
        return;
    // Unlike the other overload, this converts the stored amount so that the entered number
    // survives: 15%, stored as 0.15, becomes an amount of 15.
    Pricing::SwitchDiscountType(*Model(), *type);
    HoldDiscountOfNewType();
    OnPropertiesChanged(
        {"DiscountType", "DiscountDisplay", "DiscountPercent", "DiscountNumber", "DiscountAmount", "Total"});
}

Decimal FieldTicketLineItemViewModel::DiscountAmount() const
{
    return Pricing::DiscountAsEntered(DiscountType(), Model()->DiscountAmount.value_or(0));
}

void FieldTicketLineItemViewModel::SetDiscountAmount(std::optional<Decimal> value)
{
    _entered = {Model(), value.value_or(0)};
    StoreDiscount(_entered.Number);
}

void FieldTicketLineItemViewModel::StoreDiscount(Decimal entered)
{
    // A percentage is stored as a fraction, so an entered 120 comes to 1.2 and is held at 1. An
    // amount of 50 on a subtotal of 30 is stored as 30.
    Decimal amount = Pricing::DiscountAsStored(DiscountType(), entered);
    if (DiscountPercent())
        amount = std::clamp(amount, Decimal(0), Decimal(1));
    else if (DiscountNumber())
        // A discount never makes a credit line smaller, nor turns a charge into a credit.
        amount = std::min(amount, std::max(SubTotal(), Decimal(0)));
    if (Set(Model()->DiscountAmount, amount, "DiscountAmount"))
        OnPropertiesChanged({"DiscountDisplay", "Total"});
}

void FieldTicketLineItemViewModel::HoldDiscountOfNewType()
{
    // The number on screen is the one that is kept, not one typed before the switch.
    _entered = {};
    HoldDiscount();
    // HoldDiscount has just noted the number from before the limits. Forgetting it makes the
    // limited one count from now on: a 250 that was cut to 100% starts from 100 at the next
    // change.
    _entered = {};
}

void FieldTicketLineItemViewModel::HoldDiscount()
{
    if (!Model()->DiscountAmount)
        return;
    // The discount that the line came with counts as typed, or the first smaller subtotal would cut it for good.
    if (_entered.Line.lock() != Model())
        _entered = {Model(), DiscountAmount()};
    // Suppose 50 was entered and the subtotal drops from 100 to 10 and returns: the stored
    // discount goes to 10 and then back to 50.
    StoreDiscount(_entered.Number);
}

} // namespace Velq
