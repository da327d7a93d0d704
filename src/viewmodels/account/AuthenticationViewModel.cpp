/*
 * Chooses which account panel is visible by following App's signals: SignedOut from construction
 * on, OnLoginStatusChanged once PrepareAsync has run. The sign-in itself is left to the login page
 * and the sign-out to LoginHelper.
 */
#include "viewmodels/account/AuthenticationViewModel.h"

#include "services/App.h"
#include "services/LoginHelper.h"

#include <QTimer>

namespace Velq {

AuthenticationViewModel::AuthenticationViewModel()
{
    connect(&App::Current(), &App::SignedOut, this, [this] { SetVisible(Panel::Welcome); });
    QTimer::singleShot(0, this, [this] { Launch(PrepareAsync()); });
}

Task<> AuthenticationViewModel::PrepareAsync()
{
    if (App::Settings().IsLoggedIn()) {
        ShowAccount();
    } else {
        SetVisible(Panel::Welcome);
        App::NavigateTo(Pages::Login);
    }
    // PrepareAsync is public and may run again; the unique connection keeps one signal from then
    // calling the slot twice.
    connect(&App::Current(), &App::OnLoginStatusChanged, this, &AuthenticationViewModel::OnLoginStatusChanged,
            Qt::UniqueConnection);
    co_return;
}

void AuthenticationViewModel::LoginClick()
{
    if (!App::Settings().IsLoggedIn())
        App::NavigateTo(Pages::Login);
}

void AuthenticationViewModel::LogoutClick()
{
    if (!App::Settings().IsLoggedIn())
        return;
    // Nothing here waits for the answer: Logout hangs on the primary button's command.
    Launch(App::Shell().ConfirmAsync({.Title = "Sign out",
                                      .Content = "Sign out?",
                                      .PrimaryButtonText = "Sign out",
                                      .SecondaryButtonText = "Cancel",
                                      .PrimaryButtonCommand = New<RelayCommand>([this] { Logout(); })}));
}

void AuthenticationViewModel::Logout()
{
    LoginHelper::Logout();
}

void AuthenticationViewModel::OnLoginStatusChanged(const LoginStatusEventArgs& e)
{
    // Neither Success nor Fail means that the attempt is still under way, which shows Loading.
    if (e.Success)
        ShowAccount();
    else
        SetVisible(e.Fail ? Panel::Error : Panel::Loading);
}

void AuthenticationViewModel::ShowAccount()
{
    // The name is set first, so that the panel does not appear with an outdated one.
    Set(_name, App::Settings().LoginUser(), "Name");
    SetVisible(Panel::Data);
}

void AuthenticationViewModel::SetVisible(Panel panel)
{
    // All four flags derive from _panel, so one change announces them together, and setting the
    // same panel again announces nothing.
    if (std::exchange(_panel, panel) != panel)
        OnPropertiesChanged({"ShowWelcome", "ShowLoading", "ShowData", "ShowError"});
}

} // namespace Velq
