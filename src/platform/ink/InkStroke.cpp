/*
 * Draws a stroke as a smooth line whose width follows the pressure, and tells whether a place lies
 * near it. Both methods need at least one point, as they read the first without asking.
 */
#include "platform/ink/InkStroke.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace Velq {
namespace {

QPen PenAt(const InkPoint& point)
{
    return {QBrush(Qt::black), 1.5 + 5 * point.Pressure, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

double DistanceToSegment(QPointF place, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double squared = QPointF::dotProduct(along, along);
    // A segment without length is measured from its start, which avoids a division by zero. From
    // (0, 0) to (10, 0), the place (13, 4) has a share of 1.3, held at 1, and so a distance of 5.
    const double share = squared > 0 ? std::clamp(QPointF::dotProduct(place - from, along) / squared, 0.0, 1.0) : 0;
    return QLineF(place, from + share * along).length();
}

} // namespace

void InkStroke::Paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPointF start = Points.front().Position;
    painter.setPen(PenAt(Points.front()));
    painter.drawPoint(start);

    // Each point bends the curve between the midpoints on either side of it, so the pieces join without corners.
    for (std::size_t index = 1; index < Points.size(); ++index) {
        const InkPoint& point = Points[index];
        // The last point is averaged with itself, so the curve ends exactly on it.
        const QPointF end = (point.Position + Points[std::min(index + 1, Points.size() - 1)].Position) / 2;
        QPainterPath piece(std::exchange(start, end));
        piece.quadTo(point.Position, end);
        painter.strokePath(piece, PenAt(point));
    }
}

bool InkStroke::PassesNear(QPointF place, double reach) const
{
    // The first segment runs from the first point to itself, so a stroke of one point can be hit.
    QPointF previous = Points.front().Position;
    for (const InkPoint& point : Points) {
        if (DistanceToSegment(place, std::exchange(previous, point.Position), point.Position) <= reach)
            return true;
    }
    return false;
}

} // namespace Velq
