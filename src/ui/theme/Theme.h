#pragma once

#include <QColor>
#include <QFont>

namespace Velq {

enum class ElementTheme { Light, Dark };

/// The named colours. Widgets ask for a tone when they paint, so a change of theme needs nothing but a repaint.
enum class Tone {
    Ground,  ///< behind the cards
    Surface, ///< cards, boxes and dialogs
    Border,  ///< card edges and rules
    Outline, ///< the edge of something that takes input
    Text,
    Muted,
    Disabled,
    Accent,
    OnAccent, ///< text on a solid Accent, Success or Danger
    Success,
    Warning,
    Danger,
    Rail, ///< the navigation rail, dark in both themes
    OnRail,
};

enum class TextStyle { Body, Strong, Caption, Subtitle, Title, Figure };

namespace Theme {

/// The grid that all spacing lies on, the least height of anything that is pressed, and the rounding of corners.
inline constexpr int Gap = 8;
inline constexpr int TouchTarget = 40;
inline constexpr int Radius = 6;

/// Gives every window the theme, at once.
void Apply(ElementTheme theme);
ElementTheme Current();

QColor Color(Tone tone);
/// A wash of the tone over the surface, on which the tone itself still reads as text.
QColor Soft(Tone tone);
QColor Mix(const QColor& base, const QColor& over, float share);

QFont Font(TextStyle style = TextStyle::Body);

} // namespace Theme
} // namespace Velq
