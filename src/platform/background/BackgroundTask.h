#pragma once

#include <QObject>

namespace Velq {

enum class BackgroundTaskCancellationReason { Abort, Terminating };

class BackgroundTaskInstance;

/// Keeps a run alive after its task's `Run` has returned.
class BackgroundTaskDeferral
{
public:
    explicit BackgroundTaskDeferral(BackgroundTaskInstance& instance) : _instance(&instance) {}

    /// Only the first call counts.
    void Complete();

private:
    BackgroundTaskInstance* _instance;
};

/// One run, as its task sees it.
class BackgroundTaskInstance : public QObject
{
    Q_OBJECT

public:
    BackgroundTaskDeferral GetDeferral();
    bool IsDeferred() const { return _deferrals > 0; }

    unsigned Progress() const { return _progress; }
    /// Reported to the application each time, changed or not.
    void SetProgress(unsigned progress);

signals:
    void Canceled(Velq::BackgroundTaskCancellationReason reason);
    void ProgressReported(unsigned progress);
    /// The last deferral has been completed.
    void Released();

private:
    friend class BackgroundTaskDeferral;

    unsigned _progress = 0;
    int _deferrals = 0;
};

/// Work that a host process runs, once per object.
class BackgroundTask : public QObject
{
    Q_OBJECT

public:
    /// Returns at once, holding a deferral when the work goes on. The instance outlives the task.
    virtual void Run(BackgroundTaskInstance& taskInstance) = 0;

signals:
    /// Nothing is in flight any more. A cancelled task gives up its deferral at once, and says this later.
    void Stopped(bool succeeded);
};

} // namespace Velq
