#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace Velq {

/// A handle on one thread's event loop, through which any thread can hand it work. Work runs in the order it was
/// posted.
class DispatcherQueue
{
public:
    /// A null queue on a thread without an event loop.
    static DispatcherQueue GetForCurrentThread();

    explicit operator bool() const { return !_loop.isNull(); }
    bool HasThreadAccess() const;

    /// Runs the action on a later turn of the loop. False when the loop is gone.
    bool TryEnqueue(std::function<void()> action) const;
    /// Runs the action at once when already on the queue's thread, and posts it otherwise.
    void Run(std::function<void()> action) const;

private:
    QPointer<QObject> _loop;
};

} // namespace Velq
