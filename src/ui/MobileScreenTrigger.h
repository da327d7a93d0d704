/*
 * Combines device family and interaction mode into one flag, worked out again by window resizes
 * and by the mode setter.
 */
#pragma once

#include "platform/Device.h"

#include <QEvent>
#include <QWidget>

namespace Velq {

/// Active on a phone-class device that is used in a chosen way. Decided anew whenever its window is resized.
class MobileScreenTrigger : public QObject
{
    Q_OBJECT

public:
    // The flag is not worked out here: it stays false until the first resize or SetInteractionMode
    // call.
    explicit MobileScreenTrigger(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool IsActive() const { return _active; }
    UserInteractionMode InteractionMode() const { return _interactionMode; }

    void SetInteractionMode(UserInteractionMode mode)
    {
        _interactionMode = mode;
        Evaluate();
    }

signals:
    void ActiveChanged(bool active);

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Evaluate();
        return false;
    }

private:
    void Evaluate()
    {
        const bool active = Device::Family() == Device::MobileFamily && Device::InteractionMode() == _interactionMode;
        // The new value is stored before the signal goes out, so a slot that asks IsActive gets
        // it. An unchanged result emits nothing.
        if (std::exchange(_active, active) != active)
            emit ActiveChanged(active);
    }

    UserInteractionMode _interactionMode = UserInteractionMode::Mouse;
    bool _active = false;
};

} // namespace Velq
