/*
 * Draws the boxes, rings, badges and text lines that other painting code is built from. FocusRing
 * and Badge go through Box, and Badge writes its word with Line; Box and Line restore the painter,
 * so a caller's pen, brush and font survive.
 */
#include "ui/theme/Paint.h"

#include <QPainter>

namespace Velq::Paint {

void Box(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& edge, qreal edgeWidth, qreal radius)
{
    // A pen straddles its path, so the path moves in by half the edge: an edge of 2 moves it by 1
    // and takes 1 off the radius.
    const qreal inset = edge.isValid() ? edgeWidth / 2 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge.isValid() ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void FocusRing(QPainter& painter, const QRectF& area, Tone tone)
{
    Box(painter, area, {}, Theme::Color(tone), 2);
}

QSize BadgeSize(const QString& text)
{
    // Badge insets its text by 6 on each side, which leaves 10 of the 22 spare.
    return {QFontMetrics(Theme::Font(TextStyle::Caption)).horizontalAdvance(text) + 22, 24};
}

void Badge(QPainter& painter, const QRect& area, const QString& text, Tone tone)
{
    QRect pill(area.topLeft(), BadgeSize(text).boundedTo(area.size()));
    pill.moveTop(area.top() + (area.height() - pill.height()) / 2);
    Box(painter, pill, Theme::Soft(tone), {}, 0, pill.height() / 2.0);
    Line(painter, pill.adjusted(6, 0, -6, 0), text, Theme::Color(tone), TextStyle::Caption, Qt::AlignHCenter);
}

void Line(QPainter& painter, const QRect& area, const QString& text, const QColor& color, TextStyle style,
          Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(Theme::Font(style));
    painter.setPen(color);
    // Cut to 400 characters before measuring, which bounds the work for huge texts; simplified
    // turns line breaks into spaces.
    painter.drawText(area, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text.left(400).simplified(), Qt::ElideRight, area.width()));
    painter.restore();
}

} // namespace Velq::Paint
