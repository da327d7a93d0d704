#pragma once

#include "core/Task.h"
#include "platform/TerminationSignal.h"
#include "platform/background/BackgroundTask.h"
#include "platform/background/RunJournal.h"

namespace Velq {

/// The host process's side of a run: waits until no other run uses the local folder, runs the task, keeps the journal,
/// and passes SIGTERM on as a cancellation.
class BackgroundTaskHost : public QObject
{
public:
    /// How long a task that has given up its deferral may take to stop. An answer that is on its way is worth having.
    static constexpr std::chrono::seconds Grace{15};

    explicit BackgroundTaskHost(RunJournal& journal);

    /// Whether the task succeeded. When it has not stopped by then, the process should end without waiting for it.
    Task<bool> Run(BackgroundTask* task);

private:
    Task<> WaitForTurn();

    RunJournal& _journal;
    TerminationSignal _termination;
    BackgroundTaskInstance _instance;
    /// Held until the process ends.
    QFile _turn;
    bool _canceled = false;
};

} // namespace Velq
