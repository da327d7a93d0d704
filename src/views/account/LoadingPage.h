#pragma once

#include "ui/Bindings.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/account/LoadingPageViewModel.h"
#include "views/SyncWatcherPage.h"

namespace Velq {

/// Shows the synchronisation that follows a start or a sign-in. It cannot be left until that has ended.
class LoadingPage : public SyncWatcherPage
{
    Q_OBJECT

public:
    LoadingPage();

    const Ref<LoadingPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;
    bool IsKeptInHistory() const override { return false; }

private:
    void LoadDataOnCompleted();

    const Ref<LoadingPageViewModel> _viewModel = New<LoadingPageViewModel>();
    Bindings<LoadingPageViewModel> _bind{_viewModel};
    Bindings<MainViewModel> _bindMain;
};

} // namespace Velq
