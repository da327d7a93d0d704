/*
 * Shows the settings and stores them as they are edited, with the page itself as the source of the
 * values. Bind ties a control to a property name: it shows the value at once and again when
 * PropertyChanged carries that name, which is how a setter reaches a control other than the one
 * edited. A change of server takes the longest path: SetChangeServer stores the choice and renews
 * the text, then OnServerChanged makes the switch and signs the user out.
 */
#include "views/settings/SettingsPage.h"

#include "core/Format.h"
#include "services/App.h"
#include "services/LoginHelper.h"
#include "services/ServerSwitch.h"
#include "ui/controls/TextBox.h"
#include "views/shell/AppShell.h"

namespace Velq {
namespace {

QString ServerName(bool production)
{
    return production ? "Production" : "Development";
}

} // namespace

// Set before the cards are built, because ServerCard shows the text at once through Bind.
SettingsPage::SettingsPage() : _changeServer(ServerName(UseProdServer()))
{
    Compose(
        {.Heading = Title("Settings"), .Body = Form(2, {WindowsCard(), AppearanceCard(), SyncCard(), ServerCard()})});
}

QWidget* SettingsPage::WindowsCard()
{
    return Card("Windows",
                Column(
                    {
                        BoundSwitch("StartFullScreen", "Start maximized", &SettingsPage::StartFullScreen,
                                    &SettingsPage::SetStartFullScreen),
                        BoundSwitch("UseAppWindow", "Separate windows for row editors and signing",
                                    &SettingsPage::UseAppWindow, &SettingsPage::SetUseAppWindow),
                        BoundSwitch("UsePricebookAppWindow", "A separate window for the pricebook",
                                    &SettingsPage::UsePricebookAppWindow, &SettingsPage::SetUsePricebookAppWindow),
                        Stretch(),
                    },
                    4));
}

QWidget* SettingsPage::AppearanceCard()
{
    Light = Make<RadioButton>("Light", "Light, for daylight");
    Dark = Make<RadioButton>("Dark", "Dark, for the cab at night");
    QWidget* card = Card("Theme", Column({Light, Dark, Stretch()}, 4));

    (App::Settings().DarkTheme() ? Dark : Light)->SetValue(true);
    // Connected after the stored theme has been shown, so that showing it cannot be taken for a
    // choice by the user.
    On(Light, &RadioButton::Edited, &SettingsPage::OnThemeChanged);
    On(Dark, &RadioButton::Edited, &SettingsPage::OnThemeChanged);
    return card;
}

QWidget* SettingsPage::SyncCard()
{
    auto* line = Make<TextBlock>("LastDataSync", "", TextStyle::Strong);
    auto* reset = Make<Button>("ResetSyncButton", "Sync the last six months", "history");
    QWidget* card = Card("Synchronisation", Column({line, Hint("If orders or tickets are missing, fetch them again."),
                                                    Row({reset, Stretch()}), Stretch()},
                                                   12));

    Bind("LastDataSync", [this, line] { line->setText(LastDataSync()); });
    OnClick(reset, &SettingsPage::OnLastSyncReset);
    return card;
}

QWidget* SettingsPage::ServerCard()
{
    auto* production = Make<ToggleSwitch>("UseProdServer", "Production server");
    // The switch just displays which server is in use. The change itself is made through the text
    // box below.
    production->setEnabled(false);
    auto* box = Make<TextBox>("ChangeServer", WriteBack::OnPurpose);
    QWidget* card = Card("Server", Column({production, Field("Server in use", box),
                                           Hint("Changing the server signs you out and empties this device, "
                                                "including tickets that were not sent yet."),
                                           Stretch()},
                                          12));

    Bind("UseProdServer", [this, production] { production->SetValue(UseProdServer()); });
    Bind("ChangeServer", [this, box] { box->SetValue(ChangeServer()); });
    connect(box, &TextBox::Edited, this, [this, box] { Guarded([&] { SetChangeServer(box->Value()); }); });
    return card;
}

void SettingsPage::Bind(const char* propertyName, const std::function<void()>& show)
{
    show();
    // An empty name stands for all properties. The connection keeps the pointer and not a copy of
    // the name, so the name must live as long as the page, as a string literal does.
    connect(this, &SettingsPage::PropertyChanged, this, [propertyName, show](const QByteArray& changed) {
        if (changed.isEmpty() || changed == propertyName)
            show();
    });
}

ToggleSwitch* SettingsPage::BoundSwitch(const char* propertyName, const QString& label,
                                        bool (SettingsPage::*get)() const, void (SettingsPage::*set)(bool))
{
    auto* toggle = Make<ToggleSwitch>(propertyName, label);
    const auto show = [this, toggle, get] { toggle->SetValue((this->*get)()); };
    Bind(propertyName, show);
    connect(toggle, &ToggleSwitch::Edited, this, [this, toggle, set, show] {
        // Guarded separately from the reading back below, so that a setter that fails does not
        // keep the switch from returning to the stored value.
        Guarded([&] { (this->*set)(toggle->Value()); });
        // A value that could not be stored must not look as if it had been.
        Guarded(show);
    });
    return toggle;
}

bool SettingsPage::StartFullScreen() const
{
    return App::Settings().StartWindowMaximized();
}

void SettingsPage::SetStartFullScreen(bool value)
{
    if (value == StartFullScreen())
        return;
    // Stored first, because MaximizeWindowOnLoad reads the setting itself. Called before this
    // line, it would find the old value and give the window its ordinary size.
    App::Settings().SetStartWindowMaximized(value);
    // Switched off, the window keeps its size until the next start.
    if (value)
        AppShell::MaximizeWindowOnLoad(*window());
}

bool SettingsPage::UseAppWindow() const
{
    return App::Settings().UseAppWindow();
}

void SettingsPage::SetUseAppWindow(bool value)
{
    if (value != UseAppWindow())
        App::Settings().SetUseAppWindow(value);
}

bool SettingsPage::UsePricebookAppWindow() const
{
    return App::Settings().UsePricebookAppWindow();
}

void SettingsPage::SetUsePricebookAppWindow(bool value)
{
    if (value != UsePricebookAppWindow())
        App::Settings().SetUsePricebookAppWindow(value);
}

bool SettingsPage::UseProdServer() const
{
    return App::Settings().UseProdServer();
}

void SettingsPage::SetUseProdServer(bool value)
{
    if (value == UseProdServer())
        return;
    App::Settings().SetUseProdServer(value);
    // The production switch is not edited by hand, so it learns of the new value through this
    // announcement.
    OnPropertyChanged("UseProdServer");
}

QString SettingsPage::LastDataSync() const
{
    return "Last Data Sync: " + Format::ShortDate(App::Settings().LastSync().Clock());
}

void SettingsPage::SetChangeServer(const QString& value)
{
    // ServerFor can answer true, false or nothing. Just a false that is really there equals this
    // optional, so a text it does not know is not taken for the access word.
    const bool isAccessWord = ServerSwitch::ServerFor(value) == std::optional(false);
    // While the development server is in use, its own name stands in the box. Entering that again,
    // in upper or lower case, must not count as other text and move the device to production.
    const bool staysOnDevelopment = !UseProdServer() && value.compare(ServerName(false), Qt::CaseInsensitive) == 0;
    // On development, "DEVELOPMENT" gives false and nothing changes, while a text that is neither
    // the name nor the access word gives true and moves to production. On production such a text
    // gives true as well, which is the server already in use, so the function returns.
    const bool production = !isAccessWord && !staysOnDevelopment;
    if (production == UseProdServer())
        return;

    // The setting comes first, since OnServerChanged asks UseProdServer() where to switch to.
    SetUseProdServer(production);
    _changeServer = ServerName(production);
    OnPropertyChanged("ChangeServer");
    OnServerChanged();
}

void SettingsPage::OnThemeChanged()
{
    // Dark alone decides, so the outcome is the same whichever of the two buttons reported the
    // edit.
    Theme::Apply(Dark->Value() ? ElementTheme::Dark : ElementTheme::Light);
    App::Settings().SetDarkTheme(Dark->Value());
}

void SettingsPage::OnLastSyncReset()
{
    // Rewound before the signal, so that the sync finds the earlier time, and before the
    // announcement, so that the line on the page shows it.
    ServerSwitch::RewindLastSync();
    OnPropertyChanged("LastDataSync");
    App::SignalBackgroundSync();
}

void SettingsPage::OnServerChanged()
{
    // The line for the last sync is renewed once the switch is made, and signing out comes last,
    // when the page has nothing left to do.
    ServerSwitch::SwitchTo(UseProdServer());
    OnPropertyChanged("LastDataSync");
    LoginHelper::Logout();
}

} // namespace Velq
