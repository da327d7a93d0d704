#pragma once

#include "core/BindableBase.h"
#include "services/LoginStatusEventArgs.h"

namespace Velq {

/// The account panel: who is signed in, and the way in and out.
class AuthenticationViewModel : public BindableBase
{
public:
    /// Prepares itself on the next turn of the event loop, by when its shell is in place.
    AuthenticationViewModel();

    const QString& Name() const { return _name; }
    const QString& ErrorText() const { return _errorText; }
    void SetErrorText(const QString& value) { Set(_errorText, value, "ErrorText"); }

    // Once prepared, exactly one of these holds.
    bool ShowWelcome() const { return _panel == Panel::Welcome; }
    bool ShowLoading() const { return _panel == Panel::Loading; }
    bool ShowData() const { return _panel == Panel::Data; }
    bool ShowError() const { return _panel == Panel::Error; }

    Task<> PrepareAsync();
    void LoginClick();
    /// Asks first.
    void LogoutClick();
    void Logout();

private:
    enum class Panel { None, Welcome, Loading, Data, Error };

    void OnLoginStatusChanged(const LoginStatusEventArgs& e);
    void ShowAccount();
    void SetVisible(Panel panel);

    QString _name;
    QString _errorText;
    Panel _panel = Panel::None;
};

} // namespace Velq
