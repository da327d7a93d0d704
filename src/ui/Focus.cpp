#include "ui/Focus.h"

#include "ui/theme/Theme.h"

#include <QLayout>
#include <QScrollArea>

#include <algorithm>

namespace Velq::Focus {
namespace {

void Collect(QWidget* widget, QWidgetList& controls);

void Collect(QLayout* layout, QWidgetList& controls)
{
    for (int index = 0; layout && index < layout->count(); ++index) {
        Collect(layout->itemAt(index)->widget(), controls);
        Collect(layout->itemAt(index)->layout(), controls);
    }
}

void Collect(QWidget* widget, QWidgetList& controls)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return;
    if (widget->focusPolicy() & Qt::TabFocus)
        controls.append(widget);
    else if (const auto* area = qobject_cast<QScrollArea*>(widget))
        Collect(area->widget(), controls);
    else
        Collect(widget->layout(), controls);
}

void Give(QWidget* control, Qt::FocusReason reason)
{
    if (reason != Qt::OtherFocusReason)
        control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(reason);
    for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(control, 0, 8 * Theme::Gap);
    }
}

/// The control's place in its window, turned so that `direction` points to the right.
QRect Turned(const QWidget* control, FocusNavigationDirection direction)
{
    using enum FocusNavigationDirection;
    QRect place(control->mapTo(control->window(), QPoint()), control->size());
    if (direction == Up || direction == Down)
        place = QRect(place.y(), place.x(), place.height(), place.width());
    if (direction == Up || direction == Left)
        place.moveLeft(-place.right());
    return place;
}

} // namespace

std::optional<FocusNavigationDirection> DirectionOf(int key)
{
    using enum FocusNavigationDirection;
    if (key >= Key_NavigationLeft && key <= Key_GamepadLeftThumbstickDown)
        return FocusNavigationDirection((key - Key_NavigationLeft) % 4);
    switch (key) {
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Down:
        return Down;
    default:
        return std::nullopt;
    }
}

bool MoveInOrder(QWidget& scope, bool forward)
{
    QWidgetList controls;
    Collect(scope.layout(), controls);
    if (controls.isEmpty())
        return false;
    if (!forward)
        std::reverse(controls.begin(), controls.end());

    // The focus may be on something that takes no turn: a fresh page, or a button that has just been disabled.
    // Its place in the order is then that of the first control it holds, or that its nearest ancestor holds.
    QWidget* focused = scope.window()->focusWidget();
    qsizetype next = controls.indexOf(focused) + 1;
    for (const QWidget* outer = next == 0 ? focused : nullptr; outer; outer = outer->parentWidget()) {
        const auto inside =
            std::ranges::find_if(controls, [outer](QWidget* each) { return outer->isAncestorOf(each); });
        if (inside != controls.end()) {
            next = inside - controls.begin();
            break;
        }
    }
    // Qt hands the focus on like this when its control is disabled or hidden. No key was pressed then, and what
    // takes the focus must not act as if one had been: a grid would select a row that nobody chose.
    const bool handedOn = focused && (!focused->isEnabled() || !focused->isVisible());
    const Qt::FocusReason reason = handedOn  ? Qt::OtherFocusReason
                                   : forward ? Qt::TabFocusReason
                                             : Qt::BacktabFocusReason;
    Give(controls[next % controls.size()], reason);
    return true;
}

bool MoveInDirection(QWidget& scope, FocusNavigationDirection direction)
{
    QWidgetList controls;
    Collect(scope.layout(), controls);
    QWidget* focused = scope.window()->focusWidget();
    if (!controls.contains(focused))
        return MoveInOrder(scope, true);

    const QRect from = Turned(focused, direction);
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QWidget* control : controls) {
        const QRect to = Turned(control, direction);
        const int ahead = to.left() - from.right();
        const int aside = std::max({0, to.top() - from.bottom(), from.top() - to.bottom()});
        // Straight ahead is what the eye expects, so a step aside counts several times.
        const int distance = ahead + 4 * aside + std::abs(to.top() - from.top()) / 16;
        if (ahead > 0 && distance < bestDistance) {
            best = control;
            bestDistance = distance;
        }
    }
    if (best)
        Give(best, Qt::TabFocusReason);
    return best != nullptr;
}

} // namespace Velq::Focus
