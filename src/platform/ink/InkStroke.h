#pragma once

#include "core/ObservableCollection.h"

#include <QPointF>
#include <QSizeF>

class QPainter;

namespace Velq {

/// Ink is measured on a pad of this size, however large it is shown, so no window is too small for a saved signature.
inline constexpr QSizeF InkPadSize(1000, 300);

/// Where the pen was on the pad, and how hard it pressed, from 0 to 1.
struct InkPoint
{
    /// For a mouse or a finger.
    static constexpr double UsualPressure = 0.5;

    QPointF Position;
    double Pressure = UsualPressure;

    friend bool operator==(const InkPoint&, const InkPoint&) = default;
};

/// One line, from putting the pen down to lifting it. It has at least one point.
struct InkStroke
{
    std::vector<InkPoint> Points;

    /// As a smooth curve, in the pad's units.
    void Paint(QPainter& painter) const;
    bool PassesNear(QPointF place, double reach) const;

    friend bool operator==(const InkStroke&, const InkStroke&) = default;
};

using InkStrokeContainer = ObservableCollection<InkStroke>;

} // namespace Velq
