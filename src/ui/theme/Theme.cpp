/*
 * Holds the current theme and derives colours, fonts and the application palette from it. Apply
 * stores the theme before it builds the palette, because Color reads that one variable. A QColor
 * handed out earlier is a plain value and keeps its old shade after a switch, so painting code has
 * to ask again each time.
 */
#include "ui/theme/Theme.h"

#include "ui/theme/FlatStyle.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace Velq::Theme {
namespace {

ElementTheme current = ElementTheme::Light;

// One tone in both themes. The values carry no alpha; QColor ignores it when built from a QRgb and
// makes the colour opaque.
struct Shades
{
    QRgb Light;
    QRgb Dark;
};

Shades ShadesOf(Tone tone)
{
    switch (tone) {
    case Tone::Ground:
        return {0xF2F4F7, 0x12171E};
    case Tone::Surface:
        return {0xFFFFFF, 0x1C232D};
    case Tone::Border:
        return {0xDCE1E8, 0x303A47};
    case Tone::Outline:
        return {0x8791A0, 0x6B7889};
    case Tone::Text:
        return {0x16202C, 0xE9EDF2};
    case Tone::Muted:
        return {0x525E6E, 0xA6B1BF};
    case Tone::Disabled:
        return {0x939CA9, 0x697483};
    case Tone::Accent:
        return {0x0B5CB5, 0x6FB2FF};
    case Tone::OnAccent:
        return {0xFFFFFF, 0x0A1523};
    case Tone::Success:
        return {0x136C37, 0x62CF8E};
    case Tone::Warning:
        return {0x8A5200, 0xF2B955};
    case Tone::Danger:
        return {0xB3261E, 0xFF938A};
    case Tone::Rail:
        return {0x11233A, 0x0B1017};
    case Tone::OnRail:
        return {0xE3EAF3, 0xDDE4EC};
    }
    // The switch has no default, so a compiler can warn about a tone without shades. Getting here
    // is undefined behaviour, so a new tone needs its case above.
    Q_UNREACHABLE();
}

QPalette Palette()
{
    // This constructor works out the remaining roles from the button and window colours; the lines
    // below then replace the ones that matter.
    QPalette palette(Color(Tone::Surface), Color(Tone::Ground));
    palette.setColor(QPalette::Base, Color(Tone::Surface));
    palette.setColor(QPalette::AlternateBase, Color(Tone::Ground));
    palette.setColor(QPalette::Mid, Color(Tone::Border));
    palette.setColor(QPalette::PlaceholderText, Color(Tone::Muted));
    palette.setColor(QPalette::Highlight, Color(Tone::Accent));
    palette.setColor(QPalette::HighlightedText, Color(Tone::OnAccent));
    palette.setColor(QPalette::Link, Color(Tone::Accent));
    palette.setColor(QPalette::ToolTipBase, Color(Tone::Surface));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group this sets the role for all groups, Disabled included, so the disabled
        // colour has to come after it.
        palette.setColor(role, Color(Tone::Text));
        palette.setColor(QPalette::Disabled, role, Color(Tone::Disabled));
    }
    return palette;
}

} // namespace

void Apply(ElementTheme theme)
{
    current = theme;
    // Style and font are installed on the first call only; a later switch just changes the
    // palettes.
    if (!dynamic_cast<FlatStyle*>(QApplication::style())) {
        // QApplication takes ownership of the style.
        QApplication::setStyle(std::make_unique<FlatStyle>().release());
        QApplication::setFont(Font());
    }
    QApplication::setPalette(Palette());
    // Tool tips keep a palette of their own, which the application's does not replace.
    QToolTip::setPalette(Palette());
}

ElementTheme Current()
{
    return current;
}

QColor Color(Tone tone)
{
    return current == ElementTheme::Dark ? ShadesOf(tone).Dark : ShadesOf(tone).Light;
}

QColor Soft(Tone tone)
{
    // In the light theme Danger over white at 0.11 gives about (247, 231, 230), a faint pink.
    return Mix(Color(Tone::Surface), Color(tone), current == ElementTheme::Dark ? 0.16F : 0.11F);
}

// A share of 0 gives `base` and 1 gives `over`. Alpha is not carried over: the result is opaque.
QColor Mix(const QColor& base, const QColor& over, float share)
{
    const auto blend = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(blend(base.redF(), over.redF()), blend(base.greenF(), over.greenF()),
                            blend(base.blueF(), over.blueF()));
}

QFont Font(TextStyle style)
{
    const auto inter = [](int pixels, QFont::Weight weight) {
        QFont font("Inter");
        // Where Inter is not installed, the hint makes Qt choose another sans serif.
        font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Pixels, not points, so the size does not depend on the screen's reported DPI.
        font.setPixelSize(pixels);
        font.setWeight(weight);
        return font;
    };
    switch (style) {
    case TextStyle::Body:
        return inter(14, QFont::Normal);
    case TextStyle::Strong:
        return inter(14, QFont::DemiBold);
    case TextStyle::Caption:
        return inter(13, QFont::Medium);
    case TextStyle::Subtitle:
        return inter(16, QFont::DemiBold);
    case TextStyle::Title:
        return inter(26, QFont::DemiBold);
    case TextStyle::Figure:
        return inter(22, QFont::DemiBold);
    }
    Q_UNREACHABLE();
}

} // namespace Velq::Theme
