/*
 * Builds the sign-in form, ties it to its view model and starts a sign-in from the button or from
 * Enter in either box. While the view model reports that it is not loaded, a ring and a loading
 * message take the form's place. The page refuses to be left until the login is valid, except by a
 * navigation of mode Close.
 */
#include "views/account/LoginPage.h"

#include "services/ServerSwitch.h"
#include "ui/controls/Progress.h"
#include "views/account/WelcomeLayout.h"

namespace Velq {

LoginPage::LoginPage() : _userName(Make<TextBox>("UserName"))
{
    using Model = LoginPageViewModel;
    auto* password = Make<TextBox>("Password", WriteBack::OnEveryChange);
    password->setEchoMode(QLineEdit::Password);
    auto* status = Make<TextBlock>("StatusMessage", "", TextStyle::Body, Tone::Danger)->Wrapped();
    auto* signIn = Make<Button>("SignInButton", "Sign in", "", ButtonKind::Primary);
    signIn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* ring = Make<ProgressRing>("OrderLoadingProgressRing");
    auto* progress = Make<TextBlock>("LoadingMessage")->Aligned(Qt::AlignHCenter);

    auto* form = Panel(Column({Field("Email", _userName), Field("Password", password), status, signIn}), "LoginForm");
    setLayout(WelcomeLayout(Column({
        Panel(Column({Title("Sign in"), Hint("Use the account that your office gave you.")}, 4), "PageTitle"),
        form,
        Align(ring, Qt::AlignHCenter),
        progress,
    })));

    _bind.Visible(form, &Model::IsLoaded);
    _bind.Visible(ring, &Model::IsNotLoaded);
    _bind.Visible(progress, &Model::IsNotLoaded);
    _bind.Text(progress, &Model::LoadingMessage);
    _bind.TwoWay(_userName, &Model::UserName, &Model::SetUserName);
    _bind.TwoWay(password, &Model::Password, &Model::SetPassword);
    _bind.Text(status, &Model::StatusMessage);
    _bind.Visible(status, [](Model& login) { return !login.StatusMessage().isEmpty(); });
    // The focus waits on the page during an attempt; after a failed one, the password is what to try again.
    _bind.OneWay(&Model::IsLoaded, [this, password](bool loaded) {
        (loaded ? static_cast<QWidget*>(password) : this)->setFocus();
        // Selecting the old text lets the next keystroke replace it.
        password->selectAll();
    });

    OnClick(signIn, &LoginPage::SignIn_OnClick);
    On(_userName, &TextBox::returnPressed, &LoginPage::SignIn_OnClick);
    On(password, &TextBox::returnPressed, &LoginPage::SignIn_OnClick);
}

Task<> LoginPage::OnNavigatedTo(NavigationEventArgs)
{
    _userName->setFocus();
    co_return;
}

Task<bool> LoginPage::OnNavigatingFrom(NavigationEventArgs e)
{
    // Close is let through without a valid login. OnPageClose below runs only once leaving is
    // allowed.
    if (!_viewModel->IsLoginValid() && e.Mode != NavigationMode::Close)
        co_return false;
    _viewModel->OnPageClose();
    co_return true;
}

void LoginPage::SignIn_OnClick()
{
    const auto server = ServerSwitch::ServerFor(_viewModel->UserName().OrEmpty());
    // Two empty results compare equal, so without the first test ordinary credentials that name no
    // server would reach the dereference below. A switch needs both boxes to name the same server;
    // with one match, or two different ones, the normal sign-in runs.
    if (!server || server != ServerSwitch::ServerFor(_viewModel->Password().OrEmpty())) {
        _viewModel->LoginUser();
        return;
    }
    ServerSwitch::SwitchTo(*server);
    // No sign-in is started on this path, so the boxes are emptied for the credentials to be typed
    // next.
    _viewModel->SetUserName("");
    _viewModel->SetPassword("");
    _userName->setFocus();
}

} // namespace Velq
