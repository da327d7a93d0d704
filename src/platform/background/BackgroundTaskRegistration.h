#pragma once

#include "platform/background/Triggers.h"

#include <QObject>
#include <QTimer>

namespace Velq {

class RunMonitor;

/// What a registration is made from, and all that is stored of it.
struct BackgroundTaskBuilder
{
    QString Name;
    QString TaskEntryPoint;
    BackgroundTrigger Trigger;
    /// Holds a fired trigger back until the device is online.
    bool RequiresInternet = false;
};

/// A background task tied to a trigger. It starts the task's runs and reports every run made under its name, whoever
/// started it. BackgroundTaskRegistry makes and owns these.
class BackgroundTaskRegistration : public QObject
{
    Q_OBJECT

public:
    BackgroundTaskRegistration(BackgroundTaskBuilder definition, RunMonitor& runs);

    const QString& Name() const { return _definition.Name; }
    const BackgroundTaskBuilder& Definition() const { return _definition; }

    /// A run is in flight, or has been started and awaits its turn: `Completed` will follow.
    bool IsRunning() const;
    /// The trigger has fired, and the run will start when the device is online.
    bool IsWaitingForNetwork() const { return _due; }

    /// What its trigger does.
    void Fire();

signals:
    /// From 0 to 100. Every value arrives, in order, but the run may be further along by then.
    void Progress(unsigned progress);
    /// The host process has ended, for whatever reason.
    void Completed();

private:
    void StartIfDue();

    const BackgroundTaskBuilder _definition;
    RunMonitor& _runs;
    QTimer _timer;
    bool _due = false;
};

} // namespace Velq
