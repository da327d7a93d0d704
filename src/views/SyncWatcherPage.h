#pragma once

#include "ui/navigation/Page.h"
#include "viewmodels/dashboard/SyncWatcherViewModel.h"

namespace Velq {

/// Base of the pages that pass the synchronisation's reports to their view model for as long as they are shown.
class SyncWatcherPage : public Page
{
    Q_OBJECT

protected:
    void SubscribeToBackgroundSync(Ref<SyncWatcherViewModel> viewModel);
    void UnsubscribeFromBackgroundSync();

private:
    void DataSyncOnProgress(unsigned progress);
    void DataSyncOnCompleted();

    Ref<SyncWatcherViewModel> _watcher;
};

} // namespace Velq
