/*
 * Declares the sign-in page, which owns its view model and the bindings that connect the controls
 * to it.
 */
#pragma once

#include "ui/Bindings.h"
#include "ui/controls/TextBox.h"
#include "ui/navigation/Page.h"
#include "viewmodels/account/LoginPageViewModel.h"

namespace Velq {

/// The sign-in form. It cannot be left until a sign-in has succeeded.
class LoginPage : public Page
{
    Q_OBJECT

public:
    LoginPage();

    const Ref<LoginPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;
    bool IsKeptInHistory() const override { return false; }

private:
    void SignIn_OnClick();

    const Ref<LoginPageViewModel> _viewModel = New<LoginPageViewModel>();
    // Initialised from _viewModel, so it has to stay declared after it.
    Bindings<LoginPageViewModel> _bind{_viewModel};
    // A member because the navigation and sign-in handlers move the focus to it.
    TextBox* _userName;
};

} // namespace Velq
