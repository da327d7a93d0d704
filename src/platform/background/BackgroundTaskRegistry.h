#pragma once

#include "platform/background/BackgroundTaskRegistration.h"

#include <memory>
#include <vector>

namespace Velq {

/// The local folder's background-task registrations, which are stored there and so outlive the application. Their
/// triggers fire and their runs are reported for as long as this object lives. One at a time, on the main thread.
class BackgroundTaskRegistry
{
public:
    /// `velq-sync`, beside the running program.
    static QString DefaultHostProgram();

    /// When the last run's host died, its status reads as failed by the time this returns.
    explicit BackgroundTaskRegistry(const QString& hostProgram = DefaultHostProgram());
    /// Runs in flight go on.
    ~BackgroundTaskRegistry();

    /// Throws InvalidOperationError when there is none.
    static BackgroundTaskRegistry& Current();

    std::vector<BackgroundTaskRegistration*> AllTasks() const;
    /// Null when no registration has exactly this name.
    BackgroundTaskRegistration* Find(const QString& name) const;
    /// Throws ArgumentError when the name is taken.
    BackgroundTaskRegistration* Register(const BackgroundTaskBuilder& builder);

private:
    BackgroundTaskRegistration* Add(const BackgroundTaskBuilder& builder);

    std::unique_ptr<RunMonitor> _runs;
    std::vector<std::unique_ptr<BackgroundTaskRegistration>> _registrations;
};

} // namespace Velq
