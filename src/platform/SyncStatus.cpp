#include "platform/SyncStatus.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"

namespace Velq::SyncStatus {

bool TryWriteFailure(const QString& reason)
{
    try {
        SettingsContainer().Set(ConfigKeys::SyncStatusKey, QString(FailedPrefix + reason));
        return true;
    } catch (const Error&) {
        Log::Error("The sync status cannot be written", std::current_exception());
        return false;
    }
}

} // namespace Velq::SyncStatus
