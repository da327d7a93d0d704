#pragma once

#include "core/BindableBase.h"
#include "core/Text.h"
#include "services/LoginStatusEventArgs.h"

namespace Velq {

/// The sign-in form: its checks, the attempt's progress and result, and the move on to the loading page.
class LoginPageViewModel : public BindableBase
{
public:
    LoginPageViewModel();

    /// No attempt is running.
    bool IsLoaded() const { return _isLoaded; }
    bool IsNotLoaded() const { return !_isLoaded; }

    // Changing either clears the status message.
    const Text& UserName() const { return _userName; }
    void SetUserName(const Text& value);
    const Text& Password() const { return _password; }
    void SetPassword(const Text& value);

    const QString& LoadingMessage() const { return _loadingMessage; }
    const QString& StatusMessage() const { return _statusMessage; }
    /// A sign-in has succeeded, so the page may be left.
    bool IsLoginValid() const { return _isLoginValid; }

    void LoginUser();
    void OnLoginStatusUpdate(const LoginStatusEventArgs& e);
    void OnPageClose();

private:
    void SetIsLoaded(bool value);
    void SetStatusMessage(const QString& value) { Set(_statusMessage, value, "StatusMessage"); }

    bool _isLoaded = true;
    Text _userName;
    Text _password;
    QString _loadingMessage;
    QString _statusMessage;
    bool _isLoginValid = false;
};

} // namespace Velq
