/*
 * Turns a trigger into runs of the task and passes on what the monitor reports for this name. A
 * firing only marks the run as due; it starts at once or when a change of the network allows it.
 */
#include "platform/background/BackgroundTaskRegistration.h"

#include "core/Log.h"
#include "platform/Connectivity.h"
#include "platform/background/RunMonitor.h"

namespace Velq {

BackgroundTaskRegistration::BackgroundTaskRegistration(BackgroundTaskBuilder definition, RunMonitor& runs)
    : _definition(std::move(definition)), _runs(runs)
{
    connect(&Connectivity::Instance(), &Connectivity::NetworkStatusChanged, this,
            &BackgroundTaskRegistration::StartIfDue);
    connect(&runs, &RunMonitor::Progress, this, [this](const QString& name, unsigned progress) {
        if (name == Name())
            emit Progress(progress);
    });
    connect(&runs, &RunMonitor::Completed, this, [this](const QString& name) {
        // Restarting counts the full interval from now. A one-shot timer that has fired is no
        // longer active and stays off.
        if (name != Name())
            return;
        // The system's own timer may have made this run, and then ours need not come so soon.
        if (_timer.isActive())
            _timer.start();
        emit Completed();
    });

    if (const auto* time = std::get_if<TimeTrigger>(&_definition.Trigger)) {
        connect(&_timer, &QTimer::timeout, this, &BackgroundTaskRegistration::Fire);
        _timer.setSingleShot(time->OneShot);
        _timer.start(time->FreshnessTime);
    }
}

bool BackgroundTaskRegistration::IsRunning() const
{
    return _runs.IsRunning(Name());
}

void BackgroundTaskRegistration::Fire()
{
    // A flag and not a count: three firings while offline lead to one run once the network is
    // back.
    _due = true;
    StartIfDue();
    if (_due)
        Log::Information(Name() + " waits for the network");
}

void BackgroundTaskRegistration::StartIfDue()
{
    // Also called on each network change, which must not start anything unless a firing is
    // pending.
    if (!_due || (_definition.RequiresInternet && !Connectivity::Instance().HasInternetAccess()))
        return;
    _due = false;
    _runs.Start(Name());
}

} // namespace Velq
