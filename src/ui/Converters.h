/*
 * Stateless helpers that turn a value into a flag or a visibility; the collapsing ones all end in
 * CollapsedIf, so the choice between the two states is made there alone.
 */
#pragma once

#include "core/Error.h"
#include "core/Text.h"

#include <any>

namespace Velq {

enum class Visibility { Visible, Collapsed };

/// Small conversions for bindings.
namespace Converters {

inline bool Not(bool value)
{
    return !value;
}

template <class Pointer>
bool IsNotNull(const Pointer& value)
{
    return value != nullptr;
}

inline Visibility CollapsedIf(bool value)
{
    return value ? Visibility::Collapsed : Visibility::Visible;
}

template <class Pointer>
Visibility CollapsedIfNull(const Pointer& value)
{
    return CollapsedIf(!IsNotNull(value));
}

inline Visibility CollapsedIfNullOrEmpty(const Text& value)
{
    return CollapsedIf(value.IsNullOrEmpty());
}

} // namespace Converters

/// Negates a bool in either direction, and throws ArgumentError for anything else.
struct InverseBooleanConverter
{
    static std::any Convert(const std::any& value)
    {
        // Given a pointer, any_cast answers null on a mismatch instead of throwing. The type must
        // be exactly bool, so an int 1 or an empty any reaches the throw.
        if (const bool* flag = std::any_cast<bool>(&value))
            return !*flag;
        throw ArgumentError("Specified cast is not valid.");
    }

    static std::any ConvertBack(const std::any& value) { return Convert(value); }
};

} // namespace Velq
