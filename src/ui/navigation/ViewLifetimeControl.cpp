/*
 * Counts the users of a secondary window and announces once that the last one is done. A count of
 * zero only queues FinalizeRelease, which reads the count again, so a start before that turn calls
 * the release off. The window's Closed signal counts as one stop.
 */
#include "ui/navigation/ViewLifetimeControl.h"

#include "core/Error.h"

namespace Velq {

Ref<ViewLifetimeControl> ViewLifetimeControl::CreateForCurrentView(std::unique_ptr<AppWindow> newWindow)
{
    return Ref<ViewLifetimeControl>(new ViewLifetimeControl(std::move(newWindow)));
}

ViewLifetimeControl::ViewLifetimeControl(std::unique_ptr<AppWindow> newWindow) : window(std::move(newWindow))
{
    connect(window.get(), &AppWindow::Closed, this, &ViewLifetimeControl::ViewConsolidated);
}

ViewLifetimeControl::~ViewLifetimeControl()
{
    // The last owner may be the page inside the window.
    window->hide();
    // Deletion waits for the event loop, as the window's own code may still be on the stack.
    window.release()->deleteLater();
}

int ViewLifetimeControl::StartViewInUse()
{
    RequireAlive();
    return ++refCount;
}

int ViewLifetimeControl::StopViewInUse()
{
    RequireAlive();
    // Only the step to zero queues a release; a further stop gives -1 and queues nothing.
    if (--refCount == 0)
        QMetaObject::invokeMethod(this, &ViewLifetimeControl::FinalizeRelease, Qt::QueuedConnection);
    return refCount;
}

QMetaObject::Connection ViewLifetimeControl::Released(const QObject* owner, ViewReleasedHandler handler)
{
    RequireAlive();
    return connect(this, &ViewLifetimeControl::InternalReleased, owner,
                   [this, handler = std::move(handler)] { handler(*this); });
}

void ViewLifetimeControl::ViewConsolidated()
{
    StopViewInUse();
}

void ViewLifetimeControl::FinalizeRelease()
{
    // Below zero too: the page and its opener may both have ended the one use before this turn came.
    if (refCount > 0 || released)
        return;
    // A handler may drop the last other reference during the emit.
    const auto keepAlive = shared_from_this();
    released = true;
    // With released set, a later Closed would make StopViewInUse throw.
    disconnect(window.get(), &AppWindow::Closed, this, nullptr);
    emit InternalReleased(QPrivateSignal());
}

void ViewLifetimeControl::RequireAlive() const
{
    if (released)
        throw InvalidOperationError("This view is being disposed");
}

} // namespace Velq
