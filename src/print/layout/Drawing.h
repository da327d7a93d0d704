#pragma once

#include <QPointF>

#include <functional>
#include <vector>

class QPainter;

namespace Velq {

/// Something laid out and ready to paint: a section, or a whole page. All lengths are in 1/96 inch.
struct Drawing
{
    /// What no page break may divide: a line of text, a rule, a box or a picture.
    struct Mark
    {
        QPointF Position;
        /// The room it needs above the end of a page.
        double Height = 0;
        /// Paints it at the painter's origin.
        std::function<void(QPainter&)> Paint;
    };

    std::vector<Mark> Marks;
    double Height = 0;

    /// Copies the marks of `part` in, moved by `offset`. Height stays as it is.
    void Place(const Drawing& part, QPointF offset);
    /// Puts `part` under what is there.
    void Append(const Drawing& part, double left = 0);
    /// Takes off and yields the marks that fit into `room`, and moves the others up. Takes at least one, so that
    /// cutting again and again comes to an end.
    Drawing CutTop(double room);

    void Paint(QPainter& painter) const;
};

} // namespace Velq
