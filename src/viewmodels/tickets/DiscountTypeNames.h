#pragma once

#include "core/Format.h"
#include "core/Text.h"
#include "model/Enumerations.h"

#include <QStringList>

#include <boost/describe/enum_from_string.hpp>

/// The kinds of discount by the names under which the line's and the ticket's choice boxes offer them.
namespace Velq::DiscountTypeNames {

inline QStringList All()
{
    return {Format::Name(DiscountType::None), Format::Name(DiscountType::Percent), Format::Name(DiscountType::Amount)};
}

/// Nothing for null, or for a name that is none of them.
inline std::optional<DiscountType> Parse(const Text& name)
{
    DiscountType type{};
    if (boost::describe::enum_from_string(qUtf8Printable(name.OrEmpty()), type))
        return type;
    return std::nullopt;
}

} // namespace Velq::DiscountTypeNames
