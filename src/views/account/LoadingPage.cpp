/*
 * Shows how far the synchronisation and the loading of the lookup data have come, and holds the
 * user here meanwhile. The reports of the background tasks and of the main view model go to the
 * page's own view model, whose properties drive the bar, the ring and the message.
 */
#include "views/account/LoadingPage.h"

#include "services/App.h"
#include "ui/controls/Progress.h"
#include "viewmodels/MainViewModel.h"
#include "views/account/WelcomeLayout.h"

namespace Velq {

LoadingPage::LoadingPage()
{
    using Model = LoadingPageViewModel;
    auto* ring = Make<ProgressRing>("LoadingProgressRing", 28);
    auto* bar = Make<ProgressBar>("SyncProgressBar");
    auto* message = Make<TextBlock>("SyncMessageLabel", "", TextStyle::Body, Tone::Muted)->Wrapped();
    setLayout(WelcomeLayout(Column({Panel(Row({Grow(Title("Getting ready")), ring}), "HeaderGrid"), bar, message})));

    _bind.Text(message, &Model::LoadingMessage);
    _bind.OneWay(&Model::SyncProgress, [bar](unsigned progress) { bar->setValue(int(progress)); });
    _bind.Visible(bar, &Model::IsSyncing);
    // The bar covers only the synchronisation; the ring also covers the time in which the main
    // view model is loading.
    _bind.Visible(ring, [](Model& loading) { return loading.IsSyncing() || App::ViewModel()->IsLoading(); });
}

Task<> LoadingPage::OnNavigatedTo(NavigationEventArgs)
{
    SubscribeToBackgroundSync(_viewModel);
    On(App::ViewModel().get(), &MainViewModel::LookupDataUpdated, &LoadingPage::LoadDataOnCompleted);
    On(App::ViewModel().get(), &MainViewModel::LookupDataFailed, &LoadingPage::LoadDataOnFailed);
    // Started last, when all handlers are connected, so that an early report is not missed.
    _viewModel->BeginSync();
    co_return;
}

// Leaving is refused only while three things hold together: the run is incomplete, the mode is not
// Close and the user is logged in. A navigation with mode Close is therefore let through even in
// mid-run.
Task<bool> LoadingPage::OnNavigatingFrom(NavigationEventArgs e)
{
    // Whoever signs out here must get to the login page, and not, when the run ends, to the dashboard.
    if (!_viewModel->SyncComplete() && e.Mode != NavigationMode::Close && App::Settings().IsLoggedIn())
        co_return false;
    // Comes after the refusal, because a page that stays must go on receiving the reports.
    UnsubscribeFromBackgroundSync();
    co_return true;
}

void LoadingPage::LoadDataOnCompleted()
{
    _viewModel->OnDataLoaded();
}

void LoadingPage::LoadDataOnFailed()
{
    _viewModel->OnDataLoadFailed();
}

} // namespace Velq
