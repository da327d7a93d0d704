#pragma once

#include "core/Decimal.h"
#include "core/Format.h"
#include "ui/controls/NumberBox.h"

namespace Velq {

/// A NumberBox for quantities and money, whose value is exactly what was typed.
class DecimalBox : public NumberBox
{
public:
    using NumberBox::NumberBox;

    std::optional<Decimal> Value() const { return Format::ParseNumber(text()); }
    void SetValue(Decimal value) { NumberBox::SetValue(value.ToDouble()); }
};

} // namespace Velq
