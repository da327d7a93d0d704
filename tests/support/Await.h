#pragma once

#include "core/Task.h"

#include <chrono>
#include <functional>
#include <stdexcept>

namespace Velq::Testing {

/// Runs the event loop until the condition holds. False when it still does not after the time limit, which is only
/// there to end a broken test: wait for a condition, never for time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Runs the event loop until all launched work has ended.
void Settle();

/// Runs the event loop until the task has ended, and yields its result or throws its failure.
template <class T>
T Await(Task<T> task)
{
    if (!Eventually([&] { return task.isReady(); }))
        throw std::runtime_error("The task never ended.");
    return task.operator co_await().await_resume();
}

} // namespace Velq::Testing
