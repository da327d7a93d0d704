#pragma once

#include "core/DateTime.h"
#include "core/Text.h"

/// Durations as the questionnaire reads and shows them.
namespace Velq::DisplayExtensions {

/// Reads "1:30", "130", "1.5" or "2pm". Anything else is zero.
TimeSpan ToTimeSpan(const Text& text);

/// Hours and minutes, "26:30". ToTimeSpan reads it back.
QString ToTimespanString(TimeSpan duration);

} // namespace Velq::DisplayExtensions
