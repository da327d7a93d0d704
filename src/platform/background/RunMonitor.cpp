#include "platform/background/RunMonitor.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/SyncStatus.h"

#include <QProcess>

#include <algorithm>

namespace Velq {
namespace {

constexpr std::chrono::milliseconds PollInterval(25);

/// Writes the outcome that a dead host could not, unless a later run has had its say since.
void RecordDeath(const RunRecord& dead)
{
    Log::Error("The host of " + dead.Name() + " ended before its run did");
    const bool superseded = std::ranges::any_of(RunRecord::All(), [&](const auto& other) {
        return !other->Progress().empty() && !other->HasHostDied() && other->LastWritten() > dead.LastWritten();
    });
    if (superseded || SyncStatus::TryWriteFailure("The sync process stopped unexpectedly."))
        QFile::remove(dead.Path());
}

} // namespace

RunMonitor::RunMonitor(QString hostProgram) : _hostProgram(std::move(hostProgram))
{
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, this, &RunMonitor::Poll);
    connect(&_poll, &QTimer::timeout, this, &RunMonitor::Poll);
    _poll.start(PollInterval);

    // What was over before this process came is not news, but a dead host's status must be put right.
    Refresh();
    std::erase_if(_runs, [](const Run& run) {
        if (run.Record->HasHostDied())
            RecordDeath(*run.Record);
        return !run.Record->IsHostAlive();
    });
}

void RunMonitor::Start(const QString& name)
{
    Refresh();
    if (std::ranges::any_of(_runs, [&](const Run& run) {
            return run.Record->Name() == name && run.Record->IsHostAlive() && run.Record->StartStamp() == 0;
        }))
        return;

    try {
        // Begun here and inherited, so that there is no moment at which a host could die unnoticed.
        RunJournal journal(name);
        QProcess host;
        host.setProgram(_hostProgram);
        host.setArguments({QString("--") + RunJournal::DescriptorOption, QString::number(journal.Bequeath())});
        host.setStandardInputFile(QProcess::nullDevice());
        host.setStandardOutputFile(QProcess::nullDevice());
        if (!host.startDetached())
            Log::Error(_hostProgram + " cannot be started: " + host.errorString());
    } catch (const Error& failure) {
        Log::Error(name + " cannot be started", std::current_exception());
        SyncStatus::TryWriteFailure(failure.Message());
        _stillborn.push_back(name);
    }
    Refresh();
    _poll.start(PollInterval);
}

bool RunMonitor::IsRunning(const QString& name) const
{
    return std::ranges::count(_stillborn, name) > 0 ||
           std::ranges::any_of(_runs, [&](const Run& run) { return run.Record->Name() == name; });
}

void RunMonitor::Refresh()
{
    try {
        // A watch ends when its folder is deleted.
        if (_watcher.directories().isEmpty())
            _watcher.addPath(RunJournal::Folder());
        const QStringList paths = RunRecord::Paths();
        for (const QString& path : paths) {
            if (!_known.contains(path))
                _runs.push_back({std::make_unique<RunRecord>(path)});
        }
        _known = {paths.begin(), paths.end()};
    } catch (const Error&) {
        // Without a local folder there are no new runs, and the open journals can still be read.
    }
    for (const Run& run : _runs)
        run.Record->Refresh();

    // Those that have had their turn come first, in the order of their turns.
    std::ranges::stable_sort(
        _runs, {}, [](const Run& run) { return std::pair(run.Record->StartStamp() == 0, run.Record->StartStamp()); });
}

void RunMonitor::Poll()
{
    Refresh();
    // A handler may start another run, or destroy this object.
    for (const QPointer self(this); ReportNext();) {
        if (!self)
            return;
    }

    // The release of a lock raises no event, so runs are polled. The watcher only serves to notice a new one.
    if (_runs.empty() && !_watcher.directories().isEmpty())
        _poll.stop();
    else if (!_poll.isActive())
        _poll.start(PollInterval);
}

bool RunMonitor::ReportNext()
{
    if (!_stillborn.empty()) {
        const QString name = _stillborn.front();
        _stillborn.pop_front();
        emit Completed(name);
        return true;
    }

    for (auto run = _runs.begin(); run != _runs.end(); ++run) {
        const RunRecord& record = *run->Record;
        const QString name = record.Name();
        if (run->Reported < record.Progress().size()) {
            emit Progress(name, record.Progress()[run->Reported++]);
            return true;
        }
        if (!record.IsHostAlive()) {
            if (record.HasHostDied())
                RecordDeath(record);
            _runs.erase(run);
            emit Completed(name);
            return true;
        }
        if (record.StartStamp() != 0)
            break;
    }
    return false;
}

} // namespace Velq
