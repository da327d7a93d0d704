/*
 * Measures and places items in one shared pass, so the height reported for a width agrees with the
 * layout made at that width.
 */
#include "ui/FlowLayout.h"

namespace Velq {

QSize FlowLayout::minimumSize() const
{
    QSize largest(0, 0);
    for (const QLayoutItem* item : _items)
        largest = largest.expandedTo(item->minimumSize());
    return largest;
}

void FlowLayout::setGeometry(const QRect& area)
{
    QLayout::setGeometry(area);
    Arrange(area, true);
}

int FlowLayout::Arrange(const QRect& area, bool move) const
{
    QPoint next(0, 0);
    int lineHeight = 0;
    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // With width 100 and spacing 10, two items of 45 share a line, as 55 + 45 is 100; two of
        // 46 do not. An item wider than the area stays at the start of its line.
        if (next.x() > 0 && next.x() + size.width() > area.width())
            next = {0, next.y() + std::exchange(lineHeight, 0)};
        if (move)
            item->setGeometry({area.topLeft() + next, size});
        next.rx() += size.width() + spacing();
        lineHeight = std::max(lineHeight, size.height());
    }
    return next.y() + lineHeight;
}

} // namespace Velq
