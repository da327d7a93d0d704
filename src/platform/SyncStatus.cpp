/*
 * Stores how a synchronisation run failed, and turns a leftover progress text into a failure when
 * the status is read later.
 */
#include "platform/SyncStatus.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"

namespace Velq::SyncStatus {

// A final status or an empty one comes back unchanged. "Uploading" would become "Sync Failed: The
// run was interrupted."
QString Settled(const QString& status)
{
    if (status.isEmpty() || status == Complete || status.startsWith(FailedPrefix))
        return status;
    return FailedPrefix + QString(Interrupted);
}

void WriteFailure(const QString& reason)
{
    SettingsContainer().Set(ConfigKeys::SyncStatusKey, QString(FailedPrefix + reason));
}

bool TryWriteFailure(const QString& reason)
{
    try {
        WriteFailure(reason);
        return true;
    } catch (const Error&) {
        Log::Error("The sync status cannot be written", std::current_exception());
        return false;
    }
}

} // namespace Velq::SyncStatus
