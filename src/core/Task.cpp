/*
 * Launch wraps detached work in Supervise, which counts it, awaits it and hands whatever it throws
 * to ReportFailure. Guarded gives synchronous callbacks the same ending, so both paths share one
 * log and one optional handler.
 */
#include "core/Task.h"

#include "core/Error.h"
#include "core/Log.h"

#include <QTimer>

#include <atomic>

namespace Velq {
namespace {

std::atomic<int> launched = 0;
std::function<void(const QString&)> failureHandler;

Task<> Supervise([[maybe_unused]] std::shared_ptr<const void> owner, Task<> work)
{
    ++launched;
    try {
        co_await work;
    } catch (...) {
        ReportFailure(std::current_exception());
    }
    --launched;
}

Task<> Invoke(std::function<Task<>()> work)
{
    // The callable is a by-value parameter and so lives in this coroutine's frame. A lambda's
    // captures therefore last until its task has ended.
    co_await work();
}

} // namespace

void Launch(std::shared_ptr<const void> owner, Task<> work)
{
    Supervise(std::move(owner), std::move(work));
}

void Launch(std::shared_ptr<const void> owner, std::function<Task<>()> work)
{
    Launch(std::move(owner), Invoke(std::move(work)));
}

void ReportFailure(const std::exception_ptr& failure, const QString& logMessage)
{
    Log::Error(logMessage, failure);
    if (failureHandler)
        failureHandler(MessageOf(failure));
}

void Guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

void SetLaunchFailureHandler(std::function<void(const QString&)> handler)
{
    failureHandler = std::move(handler);
}

int LaunchedTaskCount()
{
    return launched;
}

Task<> Delay(std::chrono::milliseconds duration)
{
    const Completion<> elapsed;
    // The lambda holds its own copy of the completion, so the shared state lasts until the timer
    // fires.
    QTimer::singleShot(duration, [elapsed] { elapsed.SetResult(); });
    return elapsed.Wait();
}

} // namespace Velq
