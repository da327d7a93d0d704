#pragma once

#include "platform/background/RunJournal.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <deque>

namespace Velq {

/// The application's side of the hosts: starts them, follows the journal of every run in the local folder, and reports
/// one run after the other under its registration's name.
class RunMonitor : public QObject
{
    Q_OBJECT

public:
    explicit RunMonitor(QString hostProgram);

    /// Starts a host, unless one started under this name still waits for its turn and so will see all there is to do.
    void Start(const QString& name);
    bool IsRunning(const QString& name) const;

signals:
    void Progress(const QString& name, unsigned progress);
    void Completed(const QString& name);

private:
    struct Run
    {
        std::unique_ptr<RunRecord> Record;
        std::size_t Reported = 0;
    };

    void Refresh();
    void Poll();
    bool ReportNext();

    const QString _hostProgram;
    QFileSystemWatcher _watcher;
    QTimer _poll;
    QSet<QString> _known;
    std::vector<Run> _runs;
    /// The names of runs for which not even a journal could be begun.
    std::deque<QString> _stillborn;
};

} // namespace Velq
