/*
 * Carries one run from waiting for the folder's lock to the last line of its journal. Signals from
 * the process and from the task instance are wired up on construction; Run then waits its turn,
 * starts the task and awaits whichever comes first, its Stopped or the end of the grace period.
 */
#include "platform/background/BackgroundTaskHost.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/LocalFolder.h"

#include <QTimer>

#include <sys/file.h>

namespace Velq {

BackgroundTaskHost::BackgroundTaskHost(RunJournal& journal)
    : _journal(journal), _turn(LocalFolder::FilePath("sync.lock"))
{
    connect(&_termination, &TerminationSignal::Received, this, [this] {
        // Later signals are ignored: the task hears of its cancellation once.
        if (std::exchange(_canceled, true))
            return;
        Log::Information("Cancelled");
        emit _instance.Canceled(BackgroundTaskCancellationReason::Terminating);
    });
    connect(&_instance, &BackgroundTaskInstance::ProgressReported, this,
            [this](unsigned progress) { _journal.RecordProgress(progress); });
    _journal.RecordHost();
}

Task<bool> BackgroundTaskHost::Run(BackgroundTask* task)
{
    co_await WaitForTurn();
    bool succeeded = false;
    // When cancelled while waiting, the journal gets an end without a start, and the result is
    // false.
    if (!_canceled) {
        _journal.RecordStart();
        RunRecord::Prune();

        const Completion<bool> outcome;
        QTimer grace;
        grace.setInterval(Grace);
        // Connected before the task runs, as it may stop or release its deferral within Run. The
        // timer is the receiver, so the connections go with it.
        connect(task, &BackgroundTask::Stopped, &grace, [outcome](bool result) { outcome.SetResult(result); });
        connect(&grace, &QTimer::timeout, &grace, [outcome] { outcome.SetResult(false); });
        connect(&_instance, &BackgroundTaskInstance::Released, &grace, qOverload<>(&QTimer::start));
        task->Run(_instance);
        // Without a deferral Released never comes, so the grace period has to start here.
        if (!_instance.IsDeferred())
            grace.start();
        succeeded = co_await outcome.Wait();
    }
    _journal.RecordEnd();
    co_return succeeded;
}

Task<> BackgroundTaskHost::WaitForTurn()
{
    if (!_turn.open(QIODevice::Append))
        throw Error(_turn.fileName() + " cannot be opened: " + _turn.errorString());
    // Polled, because a blocking flock would stop the event loop and with it the signal that
    // cancels the wait.
    for (bool first = true; !_canceled && flock(_turn.handle(), LOCK_EX | LOCK_NB) != 0; first = false) {
        if (errno != EWOULDBLOCK)
            throw Error(_turn.fileName() + " cannot be locked: " + qt_error_string());
        if (first)
            Log::Information("Waiting for the run in flight");
        co_await Delay(std::chrono::milliseconds(50));
    }
}

} // namespace Velq
