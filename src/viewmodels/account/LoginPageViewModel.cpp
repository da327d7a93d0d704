/*
 * Takes the sign-in form from its input checks to the result. LoginUser starts an attempt, whose
 * progress and outcome arrive at OnLoginStatusUpdate through App's signal until OnPageClose cuts
 * the connection.
 */
#include "viewmodels/account/LoginPageViewModel.h"

#include "services/App.h"
#include "services/LoginHelper.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {

LoginPageViewModel::LoginPageViewModel()
{
    connect(&App::Current(), &App::OnLoginStatusChanged, this, &LoginPageViewModel::OnLoginStatusUpdate);
}

void LoginPageViewModel::SetUserName(const Text& value)
{
    Set(_userName, value, "UserName");
    SetStatusMessage("");
}

void LoginPageViewModel::SetPassword(const Text& value)
{
    Set(_password, value, "Password");
    SetStatusMessage("");
}

void LoginPageViewModel::SetIsLoaded(bool value)
{
    if (Set(_isLoaded, value, "IsLoaded"))
        OnPropertyChanged("IsNotLoaded");
}

// Reports just the first check that fails: network, then email, then password.
void LoginPageViewModel::LoginUser()
{
    if (App::ViewModel()->IsNotOnline()) {
        SetStatusMessage("Please connect to the internet!");
    } else if (_userName.IsNullOrEmpty()) {
        SetStatusMessage("Email is required!");
    } else if (_password.IsNullOrEmpty()) {
        SetStatusMessage("Password is required!");
    } else {
        // Set before Login, so that a result arriving during that call is not overwritten here.
        SetIsLoaded(false);
        LoginHelper().Login(_userName.OrEmpty(), _password.OrEmpty());
    }
}

void LoginPageViewModel::OnLoginStatusUpdate(const LoginStatusEventArgs& e)
{
    // A progress report leaves IsLoaded false and the status message as it was.
    if (!e.Success && !e.Fail) {
        Set(_loadingMessage, e.Message, "LoadingMessage");
        return;
    }
    SetIsLoaded(true);
    Set(_loadingMessage, "", "LoadingMessage");
    SetStatusMessage(e.Message);
    if (e.Success) {
        // Set before navigating, since IsLoginValid is what tells that the page may be left.
        _isLoginValid = true;
        App::NavigateTo(Pages::Loading);
    }
}

void LoginPageViewModel::OnPageClose()
{
    // Drops every connection from App to this object, so an attempt that ends later cannot
    // navigate on behalf of a closed page.
    disconnect(&App::Current(), nullptr, this, nullptr);
}

} // namespace Velq
