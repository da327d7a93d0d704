#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace Velq {

/// Turns SIGTERM and SIGINT into a signal on the event loop, for as long as it lives. One to a process.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    TerminationSignal();
    ~TerminationSignal() override;

signals:
    void Received();

private:
    QSocketNotifier _notifier{QSocketNotifier::Read};
};

} // namespace Velq
