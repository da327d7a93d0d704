#pragma once

#include "core/DateTime.h"
#include "core/Text.h"

/// Durations as the questionnaire reads and shows them.
namespace Velq::DisplayExtensions {

/// Reads "1:30", "130", "1.5" or "2pm", and empty text as zero. Nothing for anything else, a time below zero included.
std::optional<TimeSpan> ToTimeSpan(const Text& text);

/// Hours and minutes, "26:30". ToTimeSpan reads it back when it is not below zero.
QString ToTimespanString(TimeSpan duration);

} // namespace Velq::DisplayExtensions
