#pragma once

#include "ui/Bindings.h"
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
    void LoadDataOnFailed();

    const Ref<LoadingPageViewModel> _viewModel = New<LoadingPageViewModel>();
    Bindings<LoadingPageViewModel> _bind{_viewModel};
};

} // namespace Velq
