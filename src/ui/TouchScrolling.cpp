#include "ui/TouchScrolling.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace Velq {
namespace {

/// The bar of the innermost area around the widget that has somewhere to scroll to.
QScrollBar* BarFor(QWidget* widget)
{
    for (; widget && !qobject_cast<QScrollBar*>(widget); widget = widget->parentWidget()) {
        if (const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
            area && area->verticalScrollBar()->maximum() > 0)
            return area->verticalScrollBar();
    }
    return nullptr;
}

} // namespace

void TouchScrolling::Enable(QWidget* window)
{
    if (!window->findChild<TouchScrolling*>(QString(), Qt::FindDirectChildrenOnly))
        new TouchScrolling(window);
}

TouchScrolling::TouchScrolling(QWidget* window) : QObject(window), _window(window)
{
    window->windowHandle()->installEventFilter(this);
}

bool TouchScrolling::eventFilter(QObject* watched, QEvent* event)
{
    // A touch that no widget takes for itself, as the ink canvas does, arrives as mouse events from the touch screen.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->deviceType() != QInputDevice::DeviceType::TouchScreen)
        return false;

    const QPoint place = mouse->position().toPoint();
    if (type == QEvent::MouseButtonPress) {
        _bar = BarFor(_window->childAt(place));
        _startY = place.y();
        _startValue = _bar ? _bar->value() : 0;
        _dragging = false;
    } else if (type == QEvent::MouseMove && _bar) {
        if (!_dragging && std::abs(place.y() - _startY) > QApplication::startDragDistance()) {
            _dragging = true;
            // Letting go far away is how the control under the finger learns that it was not clicked. A drop-down
            // list would close on that, and needs no telling.
            const QPointF nowhere(-10'000, -10'000);
            QMouseEvent release(QEvent::MouseButtonRelease, nowhere, nowhere, Qt::LeftButton, {}, {});
            if (_window->windowType() != Qt::Popup)
                QApplication::sendEvent(watched, &release);
        }
        if (_dragging)
            _bar->setValue(_startValue + _startY - place.y());
    }
    return _dragging;
}

} // namespace Velq
