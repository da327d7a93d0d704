#include "viewmodels/dashboard/DashboardPageViewModel.h"

#include "core/Log.h"
#include "platform/background/BackgroundTaskRegistration.h"
#include "services/App.h"
#include "services/ObservableCollectionExtensions.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {
namespace {

constexpr int RowsShown = 10;
/// Beyond this progress a run has stored the reference data.
constexpr unsigned ReferenceDataDone = 25;

Task<> LoadPart(QString part, std::function<Task<>()> load)
{
    Log::Information("Loading Dashboard " + part);
    try {
        co_await load();
    } catch (...) {
        ReportFailure(std::current_exception(), "Error Loading Dashboard " + part);
    }
    Log::Information("Dashboard " + part + " Loaded");
}

} // namespace

DashboardPageViewModel::DashboardPageViewModel()
    : SyncWatcherViewModel("SyncMessage"), _ticketPrefix(App::Settings().InstallNumber())
{}

QString DashboardPageViewModel::VersionNumber() const
{
    return App::GetAppVersion();
}

Task<> DashboardPageViewModel::LoadData()
{
    Log::Information("Dashboard Pre Load Data");
    co_await LoadStatistics();
    co_await LoadOrders();
    co_await LoadTickets();

    // The text alone may be that of a run that failed, or was cut short, days ago.
    const bool runInFlight = App::IsSyncRunning();
    const QString status = UnfinishedStatus(runInFlight);
    if (IsSyncing() || status.isEmpty())
        co_return;
    SetMessage(status);
    if (runInFlight) {
        SetIsSyncing(true);
        SetSyncProgress(ReferenceDataDone);
    }
}

Task<> DashboardPageViewModel::LoadStatistics()
{
    return LoadPart("Statistics", [this]() -> Task<> {
        const int tickets = co_await App::Repository().Tickets().GetCountAsync();
        const int orders = co_await App::Repository().Orders().GetCountAsync();
        Set(_orders, orders, "Orders");
        Set(_tickets, tickets, "Tickets");
        if (!IsSyncing())
            SetMessage("Last Sync: " + LastSyncText());
    });
}

Task<> DashboardPageViewModel::LoadOrders()
{
    return LoadPart("Orders", [this]() -> Task<> {
        UpdateLocalItemIfChanged(_openOrders, co_await App::Repository().Orders().GetNewOrders(RowsShown));
    });
}

Task<> DashboardPageViewModel::LoadTickets()
{
    return LoadPart("Tickets", [this]() -> Task<> {
        UpdateLocalItemIfChanged(_draftTickets, co_await App::Repository().Tickets().GetDraftTickets(RowsShown));
    });
}

void DashboardPageViewModel::BeginSync()
{
    SetIsSyncing(true);
    currentSyncProgress = 0;
    App::SignalBackgroundSync();
    // Offline the request may wait for days, and nothing is in flight until then.
    if (App::BackgroundTriggerTask()->IsWaitingForNetwork()) {
        SetIsSyncing(false);
        SetMessage("Waiting for an internet connection...");
    }
}

void DashboardPageViewModel::UpdateSyncStatus(unsigned progress)
{
    SyncWatcherViewModel::UpdateSyncStatus(progress);
    // Not awaited: a report shown after its reload could follow the run's end, and leave the bar up for good.
    if (progress > ReferenceDataDone && currentSyncProgress < ReferenceDataDone) {
        currentSyncProgress = progress;
        Velq::Launch(App::ViewModel(), App::ViewModel()->GetLookupDataAsync());
    }
}

} // namespace Velq
