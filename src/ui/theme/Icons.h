#pragma once

#include "ui/theme/Theme.h"

#include <QIcon>

class QPainter;

/// The Material Icons, by their own names ("save", "expand_more"), and Velq's logo.
namespace Velq::Icons {

inline constexpr int Size = 20;

/// Paints the icon in the middle of `area`.
void Paint(QPainter& painter, const QRectF& area, const QString& name, const QColor& color, int size = Size);

/// For menus and other stock widgets. Takes its colour from the theme whenever it is painted.
QIcon Get(const QString& name, Tone tone = Tone::Text);

/// The mark, with the name beside it, as high as `area` and about three times as wide. All outlines, so it prints
/// sharp.
void PaintLogo(QPainter& painter, const QRectF& area, const QColor& nameColor);

QIcon Application();

} // namespace Velq::Icons
