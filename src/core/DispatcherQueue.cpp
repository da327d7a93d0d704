/*
 * Uses a thread's event dispatcher as the target object for posted calls, so they run on that
 * thread's loop.
 */
#include "core/DispatcherQueue.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace Velq {

DispatcherQueue DispatcherQueue::GetForCurrentThread()
{
    DispatcherQueue queue;
    queue._loop = QAbstractEventDispatcher::instance();
    return queue;
}

bool DispatcherQueue::HasThreadAccess() const
{
    return _loop && _loop->thread() == QThread::currentThread();
}

bool DispatcherQueue::TryEnqueue(std::function<void()> action) const
{
    return _loop && QMetaObject::invokeMethod(_loop.data(), std::move(action), Qt::QueuedConnection);
}

void DispatcherQueue::Run(std::function<void()> action) const
{
    // An action run in place overtakes those still queued, so mixing Run and TryEnqueue can change
    // their order.
    if (HasThreadAccess())
        action();
    else
        TryEnqueue(std::move(action));
}

} // namespace Velq
