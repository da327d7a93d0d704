#pragma once

#include "core/Task.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Velq {

/// A thread that runs plain synchronous work, one piece at a time and in order, for callers that await it.
class Worker
{
public:
    Worker();
    /// Finishes everything already handed over.
    ~Worker();

    /// For file and image work that belongs to no database connection.
    static Worker& Shared();

    /// The result, or the exception with its type intact, arrives on the calling thread. `work` is also destroyed
    /// there. It must own what it uses: capture by value.
    template <class Work, class Result = std::invoke_result_t<Work&>>
    Task<Result> Run(Work work)
    {
        const Completion<Result> done;
        Post([done, &work] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    done.SetResult();
                } else {
                    done.SetResult(work());
                }
            } catch (...) {
                done.SetFailure(std::current_exception());
            }
        });
        co_return co_await done.Wait();
    }

private:
    void Post(std::function<void()> job);
    void Serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Velq
