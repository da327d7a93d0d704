/*
 * Starts the sync program as a separate process, waits for it and reads what it left in the
 * settings. Output may be called repeatedly, since it adds newly read text to what it already
 * holds.
 */
#include "support/SyncProcess.h"

#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "support/Testing.h"

#include <csignal>

namespace Velq::Testing {

// The name is kept as a pointer, so it must outlive the object, as a literal does.
ScopedVariable::ScopedVariable(const char* name, const QString& value) : _name(name), _before(qgetenv(name))
{
    qputenv(name, value.toUtf8());
}

ScopedVariable::~ScopedVariable()
{
    // A null value means the variable was not set at all, which differs from set but empty.
    if (_before.isNull())
        qunsetenv(_name);
    else
        qputenv(_name, _before);
}

SyncProcess::SyncProcess(const QStringList& arguments)
{
    // Sanitizers report on standard error, so Wait finds them only if both channels are merged.
    _process.setProcessChannelMode(QProcess::MergedChannels);
    _process.start(BackgroundTaskRegistry::DefaultHostProgram(), arguments);
    EXPECT_TRUE(_process.waitForStarted()) << _process.errorString().toStdString();
}

SyncProcess::~SyncProcess()
{
    _process.kill();
    _process.waitForFinished();
}

void SyncProcess::Signal(int signal)
{
    // The id is 0 once the process has ended, and kill would then signal the test's own process
    // group.
    ASSERT_GT(_process.processId(), 0) << "It has ended already.";
    kill(pid_t(_process.processId()), signal);
}

int SyncProcess::Wait()
{
    const bool ended = Eventually([&] { return _process.state() == QProcess::NotRunning; });
    EXPECT_TRUE(ended) << "It never ended:\n" << Output().toStdString();
    // A sanitizer exits with 1, just as a failed run does.
    EXPECT_FALSE(Output().contains("Sanitizer")) << Output().toStdString();
    return ended && _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

QString SyncProcess::Output()
{
    return _output += QString::fromUtf8(_process.readAll());
}

int RunSync()
{
    return SyncProcess().Wait();
}

QString StoredSyncStatus()
{
    return SettingsContainer().Get<QString>(ConfigKeys::SyncStatusKey).value_or("");
}

std::optional<DateTimeOffset> StoredLastSync()
{
    return SettingsContainer().Get<DateTimeOffset>(ConfigKeys::LastSyncKey);
}

} // namespace Velq::Testing
