/*
 * Carries a sign-in from the request to the stored account, and undoes it on sign-out. Login
 * launches Attempt, which posts the credentials and hands the answer to RequestComplete; progress
 * and outcome go out through App::LoginStatusChanged. An exception at either stage ends in
 * Attempt's handler as a failed sign-in.
 */
#include "services/LoginHelper.h"

#include "core/Log.h"
#include "services/App.h"
#include "sync/WebApiService.h"
#include "sync/protocol/Json.h"

namespace Velq {
namespace {

void ReportUnusableAnswer()
{
    App::LoginStatusChanged({.Fail = true, .Message = "Something went wrong while trying to Log In!"});
}

} // namespace

void LoginHelper::Login(const QString& userName, const QString& password) const
{
    Launch(nullptr, Attempt(userName, password));
}

// Takes its strings by value, because it is still running after Login has returned and the
// caller's strings may be gone.
Task<> LoginHelper::Attempt(QString userName, QString password)
{
    App::LoginStatusChanged({.Message = "Logging In..."});
    try {
        co_await App::WhenDatabaseReady();
        const LoginRequestModel request{.Token = ApiStrings::ClientSyncToken(),
                                        .InstallIdentifier = App::Settings().SystemId(),
                                        .UserName = userName,
                                        .Password = password};
        if (const auto data = co_await WebApiService::PostAsync(GetUrl(ApiStrings::LoginUrl), ToJson(request)))
            co_await RequestComplete(*data);
        else
            ReportUnusableAnswer();
    } catch (...) {
        Log::Error("Api Sync Exception", std::current_exception());
        ReportUnusableAnswer();
    }
}

Task<> LoginHelper::RequestComplete(QByteArray data)
{
    App::LoginStatusChanged({.Message = "Processing..."});
    const auto answer = FromJson<LoginResponseModel>(data);
    // Signed in without a token, every run would end at once and no ticket would ever leave the device.
    if (!answer || (answer->Success && answer->LoginToken.IsNullOrEmpty())) {
        ReportUnusableAnswer();
    } else if (!answer->Success) {
        App::LoginStatusChanged(
            {.Fail = true, .Message = "Unable to Log In! Please double check your username & password!"});
    } else {
        SettingsService& settings = App::Settings();
        settings.SetLoginUser(answer->DisplayName);
        // Awaited before the signed-in flag is set, so whoever sees the flag finds the token
        // stored. If storing throws, the flag stays as it was.
        co_await settings.SetLoginToken(answer->LoginToken);
        settings.SetInstallNumber(answer->InstallNumber);
        settings.SetIsLoggedIn(true);
        App::LoginStatusChanged({.Success = true, .Message = "Logged In!"});
    }
}

void LoginHelper::Logout()
{
    SettingsService& settings = App::Settings();
    settings.SetLoginUser(nullptr);
    // The token stops counting at once; only the keyring's tidying up takes time.
    Launch(nullptr, settings.SetLoginToken(nullptr));
    settings.SetIsLoggedIn(false);
    // Comes after the flag is cleared, so listeners already find the account signed out.
    emit App::Current().SignedOut();
    App::NavigateTo(Pages::Login);
}

QString LoginHelper::GetBaseUrl()
{
    return App::Settings().UseProdServer() ? ApiStrings::ProdUrl() : ApiStrings::AltUrl();
}

QString LoginHelper::GetUrl(const QString& endpoint)
{
    // Joined as they are, so any slash between the two must be part of one of them. The server
    // setting is read each time, and a change applies from the next attempt.
    return GetBaseUrl() + endpoint;
}

} // namespace Velq
