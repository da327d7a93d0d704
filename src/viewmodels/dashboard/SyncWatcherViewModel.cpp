#include "viewmodels/dashboard/SyncWatcherViewModel.h"

#include "core/Format.h"
#include "core/Log.h"
#include "platform/ConfigKeys.h"
#include "platform/SyncStatus.h"
#include "services/App.h"

namespace Velq {
namespace {

QString StatusText()
{
    return App::Settings().Container().Get<QString>(ConfigKeys::SyncStatusKey).value_or("");
}

} // namespace

void SyncWatcherViewModel::SetIsSyncing(bool value)
{
    if (Set(_isSyncing, value, "IsSyncing"))
        OnPropertyChanged("IsNotSyncing");
}

bool SyncWatcherViewModel::HasSyncFailed() const
{
    return _message.startsWith(SyncStatus::FailedPrefix);
}

void SyncWatcherViewModel::UpdateSyncStatus(unsigned progress)
{
    const QString status = StatusText();
    Log::Information("Sync Progress: " + status + ", " + QString::number(progress));
    // At its end a run has written its outcome, if it could.
    SetMessage(progress < 100 ? status : SyncStatus::Settled(status));
    SetIsSyncing(progress < 100);
    SetSyncProgress(progress);
}

void SyncWatcherViewModel::OnSyncComplete()
{
    SetIsSyncing(false);
    SetSyncProgress(0);
    // A run that failed or was cut short must not read as one that brought the tickets to the office.
    const QString unfinished = UnfinishedStatus(false);
    SetMessage(unfinished.isEmpty() ? "Synced: " + LastSyncText() : unfinished);
}

QString SyncWatcherViewModel::UnfinishedStatus(bool runInFlight)
{
    const QString status = StatusText();
    if (status == SyncStatus::Complete)
        return {};
    return runInFlight ? status : SyncStatus::Settled(status);
}

QString SyncWatcherViewModel::LastSyncText()
{
    return Format::General(App::Settings().LastSync().Clock());
}

} // namespace Velq
