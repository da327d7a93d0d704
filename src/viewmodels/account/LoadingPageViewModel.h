#pragma once

#include "viewmodels/dashboard/SyncWatcherViewModel.h"

namespace Velq {

/// The screen between signing in, or starting, and the dashboard: waits for one run, or without a network for the
/// stored data.
class LoadingPageViewModel : public SyncWatcherViewModel
{
public:
    LoadingPageViewModel() : SyncWatcherViewModel("LoadingMessage") {}

    const QString& LoadingMessage() const { return Message(); }
    /// The screen may be left.
    bool SyncComplete() const { return _syncComplete; }

    void BeginSync();
    /// The lookup lists have been loaded.
    void OnDataLoaded();
    void OnDataLoadFailed();
    void OnSyncComplete() override;

private:
    void HandleNoInternet();
    void MoveOn();

    bool _syncComplete = false;
};

} // namespace Velq
