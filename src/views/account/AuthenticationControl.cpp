/*
 * Shows the state of the sign-in and offers the button that fits it. The four state panels are all
 * created at once in one column, and bindings to the view model's flags decide what is visible.
 * Clicks go to the view model, and what changes there comes back through the bindings.
 */
#include "views/account/AuthenticationControl.h"

#include "ui/Layout.h"
#include "ui/controls/Button.h"
#include "ui/theme/Icons.h"

namespace Velq {
namespace {

TextBlock* Line(const char* name, const QString& text, TextStyle style = TextStyle::Body)
{
    return Make<TextBlock>(name, text, style, Tone::OnRail);
}

QWidget* State(const char* name, const QString& icon, const LayoutItem& text)
{
    // The icon keeps its size and the text takes the rest of the row. Adding 12 to empty margins
    // sets all four sides to 12.
    return Panel(Padded(Row({Make<IconBlock>("", icon, Tone::OnRail, Icons::Size), Grow(text)}, 12), QMargins() + 12),
                 name);
}

} // namespace

AuthenticationControl::AuthenticationControl()
{
    using Model = AuthenticationViewModel;
    // These two lines have names of their own because their text is bound further down; the other
    // two panels have fixed texts.
    auto* name = Line("AccountName", "", TextStyle::Strong);
    auto* error = Line("AccountError", "");
    auto* welcomePanel = State("WelcomePanel", "no_accounts", Line("", "Not signed in"));
    auto* loadingPanel = State("LoadingPanel", "hourglass_top", Line("", "Signing in..."));
    auto* dataPanel = State("DataPanel", "account_circle", name);
    auto* errorPanel = State("ErrorPanel", "error", error);
    auto* signIn = Make<Button>("AccountSignInButton", "Sign in", "login", ButtonKind::Rail);
    auto* signOut = Make<Button>("AccountSignOutButton", "Sign out", "logout", ButtonKind::Rail);
    setLayout(Column({welcomePanel, loadingPanel, dataPanel, errorPanel, signIn, signOut}, 4));

    _bind.Visible(welcomePanel, &Model::ShowWelcome);
    _bind.Visible(loadingPanel, &Model::ShowLoading);
    _bind.Visible(dataPanel, &Model::ShowData);
    _bind.Visible(errorPanel, &Model::ShowError);
    // The exact opposite of the condition for signing out, so one of the two buttons is offered at
    // a time, and a failed sign-in can be tried again while no account is shown.
    _bind.Visible(signIn, [](Model& account) { return !account.ShowData(); });
    _bind.Visible(signOut, &Model::ShowData);
    _bind.Text(name, &Model::Name);
    // An error without a text gets a general one, so that the panel does not show a bare icon.
    _bind.Text(error,
               [](Model& account) { return account.ErrorText().isEmpty() ? "Sign-in failed" : account.ErrorText(); });

    connect(signIn, &Button::clicked, this, [this] { Guarded([&] { _viewModel->LoginClick(); }); });
    connect(signOut, &Button::clicked, this, [this] { Guarded([&] { _viewModel->LogoutClick(); }); });
}

} // namespace Velq
