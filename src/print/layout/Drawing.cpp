/*
 * Joins drawings by shifting copies of their marks, cuts them between marks, and paints each mark
 * from its own origin.
 */
#include "print/layout/Drawing.h"

#include <QPainter>

namespace Velq {
namespace {

double TopOf(const Drawing::Mark& mark)
{
    return mark.Position.y();
}

double BottomOf(const Drawing::Mark& mark)
{
    return mark.Position.y() + mark.Height;
}

} // namespace

void Drawing::Place(const Drawing& part, QPointF offset)
{
    for (const Mark& mark : part.Marks)
        Marks.emplace_back(mark).Position += offset;
}

void Drawing::Append(const Drawing& part, double left)
{
    Place(part, {left, Height});
    Height += part.Height;
}

Drawing Drawing::CutTop(double room)
{
    // Room grows to the end of the mark that ends first, so that one is taken even when it is
    // higher than the page.
    if (!Marks.empty())
        room = std::max(room, BottomOf(std::ranges::min(Marks, {}, BottomOf)));

    Drawing top{.Height = room};
    Drawing rest;
    for (Mark& mark : std::exchange(Marks, {}))
        (BottomOf(mark) <= room ? top : rest).Marks.push_back(std::move(mark));

    // With marks at 0 to 20, 20 to 40 and 40 to 60 and a room of 45, two are taken. The cut is
    // then 40, so the third moves to 0 and a height of 20 remains.
    const double cut = rest.Marks.empty() ? Height : TopOf(std::ranges::min(rest.Marks, {}, TopOf));
    Place(rest, {0, -cut});
    Height -= cut;
    return top;
}

void Drawing::Paint(QPainter& painter) const
{
    for (const Mark& mark : Marks) {
        // Marks change the pen and the scale, which must not reach the next one.
        painter.save();
        painter.translate(mark.Position);
        mark.Paint(painter);
        painter.restore();
    }
}

} // namespace Velq
