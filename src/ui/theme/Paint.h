#pragma once

#include "ui/theme/Theme.h"

#include <QRectF>

class QPainter;

/// The few shapes that everything on screen is made of.
namespace Velq::Paint {

/// A rounded box whose edge lies inside `area`. An invalid colour leaves that part out.
void Box(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& edge = {}, qreal edgeWidth = 1,
         qreal radius = Theme::Radius);

void FocusRing(QPainter& painter, const QRectF& area, Tone tone = Tone::Accent);

/// A word on a wash of its colour, at the left of `area`.
void Badge(QPainter& painter, const QRect& area, const QString& text, Tone tone);
QSize BadgeSize(const QString& text);

/// One line of text that ends in an ellipsis when it does not fit.
void Line(QPainter& painter, const QRect& area, const QString& text, const QColor& color,
          TextStyle style = TextStyle::Body, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace Velq::Paint
