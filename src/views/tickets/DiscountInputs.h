/*
 * Creates a type box and an amount box and binds them to whichever model supplies the discount
 * members used here. The chosen type also decides how many decimals the amount takes.
 */
#pragma once

#include "core/Format.h"
#include "model/Enumerations.h"
#include "ui/Bindings.h"
#include "ui/Layout.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/DecimalBox.h"

namespace Velq {

/// The two boxes in which a discount is entered, alike for a line and for a ticket.
struct DiscountInputs
{
    ChoiceBox<Text>* const Type = Make<ChoiceBox<Text>>("DiscountTypeBox");
    DecimalBox* const Amount = Make<DecimalBox>("DiscountAmountBox");

    template <class Model>
    void Bind(Bindings<Model>& bind) const
    {
        const QStringList names = Model::DiscountTypeValues();
        Type->SetFixedItems({names.begin(), names.end()});
        bind.TwoWay(
            Type, [](Model& model) { return Text(Format::Name(model.DiscountType())); },
            qOverload<const Text&>(&Model::SetDiscountType));
        bind.TwoWay(Amount, &Model::DiscountAmount, &Model::SetDiscountAmount);
        // An amount such as 12.50 needs two places; other types take whole numbers. The pointer is
        // captured by copy, so the binding does not depend on this struct's lifetime.
        bind.OneWay(&Model::DiscountType, [amount = Amount](DiscountType type) {
            amount->SetOptions({.Places = type == DiscountType::Amount ? 2 : 0});
        });
    }
};

} // namespace Velq
