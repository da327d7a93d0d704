#pragma once

#include "core/DateTime.h"

#include <QProcess>

namespace Velq::Testing {

/// Sets an environment variable, for this process and those it starts, for as long as it lives.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QString& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    const char* _name;
    QByteArray _before;
};

/// The real `velq-sync`, started as a shell or a timer would start it.
class SyncProcess
{
public:
    explicit SyncProcess(const QStringList& arguments = {});
    ~SyncProcess();

    void Signal(int signal);
    /// Runs the event loop until it has ended, and yields its exit code, or -1 when a signal ended it. Fails the test
    /// when a sanitizer spoke up.
    int Wait();
    /// All it has printed so far.
    QString Output();

private:
    QProcess _process;
    QString _output;
};

/// One whole run; yields the exit code.
int RunSync();

// What the runs have left in the settings.
QString StoredSyncStatus();
std::optional<DateTimeOffset> StoredLastSync();

} // namespace Velq::Testing
