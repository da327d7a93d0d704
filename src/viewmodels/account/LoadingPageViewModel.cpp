#include "viewmodels/account/LoadingPageViewModel.h"

#include "platform/background/BackgroundTaskRegistration.h"
#include "services/App.h"
#include "viewmodels/MainViewModel.h"

#include <QScopeGuard>

namespace Velq {
namespace {

bool IsOffline()
{
    return App::ViewModel()->IsNotOnline() || App::BackgroundTriggerTask()->IsWaitingForNetwork();
}

} // namespace

void LoadingPageViewModel::BeginSync()
{
    if (App::ViewModel()->IsNotOnline()) {
        HandleNoInternet();
        return;
    }
    SetIsSyncing(true);
    App::SignalBackgroundSync();
    // IsOnline lags by some seconds, and the run may now wait for days.
    if (IsOffline())
        HandleNoInternet();
}

void LoadingPageViewModel::OnDataLoaded()
{
    if (IsOffline())
        HandleNoInternet();
}

void LoadingPageViewModel::OnDataLoadFailed()
{
    // The tickets may well be readable, and nothing else would ever end the wait.
    if (IsOffline())
        MoveOn();
}

void LoadingPageViewModel::OnSyncComplete()
{
    // Even when the status cannot be read: the crew must get to its tickets.
    const auto moveOn = qScopeGuard([this] { MoveOn(); });
    SyncWatcherViewModel::OnSyncComplete();
}

void LoadingPageViewModel::HandleNoInternet()
{
    SetIsSyncing(false);
    SetSyncProgress(0);
    if (App::ViewModel()->IsLoading()) {
        SetMessage("No Internet Access, Loading Data from cache...");
    } else if (App::ViewModel()->HasData()) {
        SetMessage("No Internet Access, Loading Dashboard...");
        MoveOn();
    } else {
        SetMessage("You are loading the Velq WinApp for the first time on this device, but are not connected to the "
                   "internet. \r\n"
                   "In order to use the Velq WinApp, you must be connected to the internet the first time you load the "
                   "program. \r\n"
                   "Please close this window and relaunch when you have an internet connection");
    }
}

void LoadingPageViewModel::MoveOn()
{
    _syncComplete = true;
    App::NavigateTo(Pages::Dashboard);
}

} // namespace Velq
