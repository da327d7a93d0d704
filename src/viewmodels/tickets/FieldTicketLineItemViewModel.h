#pragma once

#include "model/Pricing.h"
#include "model/ReferenceData.h"
#include "viewmodels/tickets/DiscountTypeNames.h"
#include "viewmodels/tickets/FieldTicketRowViewModel.h"

namespace Velq {

/// What can be read of a line, alike in its editor and in a list. `Base` supplies `Model()`.
template <class Base>
class LineItemValues : public Base
{
public:
    Text ProductCode() const { return Line().ProductCode; }
    Text Description() const { return Line().Description; }
    Text Notes() const { return Line().Notes; }
    /// An absent quantity or price reads 0.
    Decimal Quantity() const { return Line().Quantity.value_or(0); }
    Decimal Price() const { return Line().Price.value_or(0); }
    QString DiscountDisplay() const { return Pricing::DiscountDisplay(Line().DiscountType, Line().DiscountAmount); }
    Decimal SubTotal() const { return Pricing::SubTotal(Line()); }
    Decimal Total() const { return Pricing::Total(Line()); }

protected:
    using Base::Base;

private:
    const FieldTicketLineItem& Line() const { return *this->Model(); }
};

/// A line in the ticket editor's list.
class FieldTicketLineItemDisplayViewModel : public LineItemValues<FieldTicketRowDisplayViewModel<FieldTicketLineItem>>
{
public:
    explicit FieldTicketLineItemDisplayViewModel(Ref<FieldTicketLineItem> model = nullptr)
        : LineItemValues(std::move(model))
    {}
};

/// A priced line being edited. A number that is cleared becomes 0.
class FieldTicketLineItemViewModel : public LineItemValues<FieldTicketRowViewModel<FieldTicketLineItem>>
{
public:
    /// Without a model, edits a NewLine.
    explicit FieldTicketLineItemViewModel(Guid ticketId, const Ref<FieldTicketLineItem>& model = nullptr);

    /// One of something, at a price of 1.
    static Ref<FieldTicketLineItem> NewLine();

    Ref<Velq::Product> Product() const { return Model()->Product; }
    /// Takes the product's code, name, list price and price rule. Null is ignored.
    void SetProduct(const Ref<Velq::Product>& value);

    void SetProductCode(const Text& value) { Set(Model()->ProductCode, value, "ProductCode"); }
    void SetDescription(const Text& value) { Set(Model()->Description, value, "Description"); }
    void SetNotes(const Text& value) { Set(Model()->Notes, value, "Notes"); }
    void SetQuantity(std::optional<Decimal> value);
    void SetPrice(std::optional<Decimal> value);

    Velq::DiscountType DiscountType() const { return Model()->DiscountType; }
    /// Leaves the stored amount as it is, within the new type's limits.
    void SetDiscountType(Velq::DiscountType value);
    /// By one of DiscountTypeValues; keeps the number that was entered.
    void SetDiscountType(const Text& name);
    static QStringList DiscountTypeValues() { return DiscountTypeNames::All(); }
    bool DiscountPercent() const { return DiscountType() == DiscountType::Percent; }
    bool DiscountNumber() const { return DiscountType() == DiscountType::Amount; }

    /// As it is entered: 15 for 15%.
    Decimal DiscountAmount() const;
    /// A percentage is held between 0 and 100, an amount to no more than the subtotal (or 0 on a credit line), and so
    /// it stays when the type or the subtotal changes.
    void SetDiscountAmount(std::optional<Decimal> value);

private:
    void OnSaving() override { Model()->Total = Total(); }
    /// Stores what `entered` comes to within the limits of the type and the subtotal as they are now.
    void StoreDiscount(Decimal entered);
    /// After a change of the subtotal. An absent discount stays absent.
    void HoldDiscount();
    void HoldDiscountOfNewType();

    /// The number last typed into the discount box of this very line, or the one that it came with, limits aside. A
    /// quantity that is retyped passes through smaller subtotals, and each of them would otherwise cut the discount for
    /// good.
    struct
    {
        BackRef<FieldTicketLineItem> Line;
        Decimal Number;
    } _entered;
};

} // namespace Velq
