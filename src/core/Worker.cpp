/*
 * Post queues a job under the mutex and signals the thread, whose Serve loop takes jobs from the
 * front.
 */
#include "core/Worker.h"

namespace Velq {

Worker::Worker() : _thread([this] { Serve(); }) {}

Worker::~Worker()
{
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_one();
    _thread.join();
}

Worker& Worker::Shared()
{
    static Worker shared;
    return shared;
}

void Worker::Post(std::function<void()> job)
{
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_one();
}

void Worker::Serve()
{
    while (true) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // With nothing queued, only _stopping can have ended the wait; queued jobs run first.
        if (_jobs.empty())
            return;
        const auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Jobs run unlocked, so Post can queue more meanwhile.
        lock.unlock();
        job();
    }
}

} // namespace Velq
