#pragma once

#include "core/DispatcherQueue.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace Velq {

/// Work that starts at once and may finish later. Await it or hand it to Launch: a dropped task swallows its failure.
///
/// A coroutine outlives its caller's stack, so it takes its parameters by value. QCoro moves out of whatever follows
/// `co_return`, even a member: return a local, or `std::as_const(member)`.
template <class T = void>
using Task = QCoro::Task<T>;

/// The one way to start work that nobody awaits. Keeps `owner` alive until the work has ended, logs a failure and shows
/// it to the user.
void Launch(std::shared_ptr<const void> owner, Task<> work);
/// The same for a coroutine lambda, which is kept alive too, together with its captures.
void Launch(std::shared_ptr<const void> owner, std::function<Task<>()> work);

template <class T>
void Launch(std::shared_ptr<const void> owner, Task<T> work)
{
    Launch(std::move(owner), [](Task<T> result) -> Task<> { co_await result; }(std::move(work)));
}

/// Logs a failure that has no caller left to take it, and shows it to the user.
void ReportFailure(const std::exception_ptr& failure, const QString& logMessage = "Unhandled Exception");

/// Runs code that Qt calls, through which no exception may pass, and reports its failure.
void Guarded(const std::function<void()>& work);

/// Who shows the failures of launched work. Without a handler they are only logged.
void SetLaunchFailureHandler(std::function<void(const QString& message)> handler);

/// How much launched work has not ended yet; a program waits for it before it exits.
int LaunchedTaskCount();

/// Ends after `duration`, on this thread's event loop.
Task<> Delay(std::chrono::milliseconds duration);

/// A result that somebody will supply later, from any thread. Copies share the result, and only the first one counts.
/// Waiters resume on a later turn of their own thread's event loop.
template <class T = void>
class Completion
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    void SetResult(Value value = {}) const { Finish(std::move(value), nullptr); }
    void SetFailure(std::exception_ptr failure) const { Finish(std::nullopt, std::move(failure)); }

    /// Any number may wait on a Completion<void>; a value is moved to its one waiter.
    Task<T> Wait() const
    {
        const auto state = _state;
        co_await Suspension{state.get()};
        if (state->Failure)
            std::rethrow_exception(state->Failure);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*state->Result);
    }

private:
    struct State
    {
        std::mutex Mutex;
        bool Finished = false;
        std::optional<Value> Result;
        std::exception_ptr Failure;
        std::vector<std::pair<DispatcherQueue, std::coroutine_handle<>>> Waiters;
    };

    struct Suspension
    {
        State* Shared;

        bool await_ready() const { return false; }
        void await_resume() const {}

        // Suspends even when the result is there, so that the order of events never depends on a race.
        void await_suspend(std::coroutine_handle<> waiter) const
        {
            const std::scoped_lock lock(Shared->Mutex);
            Shared->Waiters.emplace_back(DispatcherQueue::GetForCurrentThread(), waiter);
            if (Shared->Finished)
                Wake(*Shared);
        }
    };

    static void Wake(State& state)
    {
        for (const auto& [queue, waiter] : std::exchange(state.Waiters, {}))
            queue.TryEnqueue(waiter);
    }

    void Finish(std::optional<Value> result, std::exception_ptr failure) const
    {
        const std::scoped_lock lock(_state->Mutex);
        if (std::exchange(_state->Finished, true))
            return;
        _state->Result = std::move(result);
        _state->Failure = std::move(failure);
        Wake(*_state);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Velq
