/*
 * Connects a page to the two background tasks and passes their progress and completion on to a
 * view model. The view model is stored before the connections are made, because the handlers call
 * it directly.
 */
#include "views/SyncWatcherPage.h"

#include "core/Log.h"
#include "platform/background/BackgroundTaskRegistration.h"
#include "services/App.h"

namespace Velq {

void SyncWatcherPage::SubscribeToBackgroundSync(Ref<SyncWatcherViewModel> viewModel)
{
    _watcher = std::move(viewModel);
    // Both tasks report to the same handlers, so the page need not know which of them is running.
    for (const auto* registration : {App::BackgroundTriggerTask(), App::BackgroundTimeTask()}) {
        On(registration, &BackgroundTaskRegistration::Progress, &SyncWatcherPage::DataSyncOnProgress);
        On(registration, &BackgroundTaskRegistration::Completed, &SyncWatcherPage::DataSyncOnCompleted);
    }
}

void SyncWatcherPage::UnsubscribeFromBackgroundSync()
{
    // A null signal and a null slot match all connections from the task to this page; other
    // receivers keep theirs.
    for (const auto* registration : {App::BackgroundTriggerTask(), App::BackgroundTimeTask()})
        disconnect(registration, nullptr, this, nullptr);
}

void SyncWatcherPage::DataSyncOnProgress(unsigned progress)
{
    Log::Information("Data Sync Progress: " + QString::number(progress));
    _watcher->UpdateSyncStatus(progress);
}

void SyncWatcherPage::DataSyncOnCompleted()
{
    Log::Information("Data Sync Completed!");
    _watcher->OnSyncComplete();
}

} // namespace Velq
