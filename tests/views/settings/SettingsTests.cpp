/*
 * Works the settings page and checks that a choice takes effect at once, is stored, and is found
 * again after a restart. Much of it concerns the server box: leaving it with certain text switches
 * between production and development, which logs the user out and empties the local store. The
 * tests therefore watch the ticket count, where a count above zero means that no switch took
 * place.
 */
#include "core/Format.h"
#include "harness/AppTest.h"
#include "platform/BuildValues.h"
#include "ui/controls/Toggles.h"

#include <QScreen>

namespace Velq {
namespace {

using namespace Testing;

class Settings : public AppTest
{
protected:
    void SetUp() override
    {
        StartInTheField();
        Click("SettingsItem");
        WaitForPage(Pages::Settings);
    }

    static bool IsOn(const char* name) { return Find<QAbstractButton>(name)->isChecked(); }
    static int TicketCount() { return Await(App::Repository().Tickets().GetCountAsync()); }

    // Typing alone does not commit the text; Tab takes the focus away, and that does. Settling
    // gives a switch time to happen, so that a later check for no switch means something.
    static void LeaveInServerBox(const QString& text)
    {
        Fill("ChangeServer", text);
        Press(Qt::Key_Tab);
        Settle();
    }

    // Call it after the action that should switch. It waits for the login page first, because the
    // other values are only final once the switch is through.
    void ExpectSwitchedTo(bool production)
    {
        WaitForPage(Pages::Login);
        EXPECT_EQ(SettingsService().UseProdServer(), production);
        EXPECT_FALSE(App::Settings().IsLoggedIn());
        EXPECT_EQ(App::Settings().LastSync().Clock(), DateTime::Today().AddMonths(-6));
        EXPECT_EQ(TicketCount(), 0);
    }
};

TEST_F(Settings, EachSettingActsAtOnceAndSurvivesARestart)
{
    Inspect(&MainWindow(), "settings");
    // Dark comes second and is therefore the choice that gets stored.
    for (const auto& [button, theme] :
         {std::pair("Light", ElementTheme::Light), std::pair("Dark", ElementTheme::Dark)}) {
        Click(button);
        EXPECT_EQ(Theme::Current(), theme);
    }
    const auto switches = {"StartFullScreen", "UseAppWindow", "UsePricebookAppWindow"};
    // Each switch starts on, so one click turns it off. The effects follow without a restart: the
    // window shrinks to 1280 x 720 and the price book opens in the frame.
    for (const char* name : switches) {
        EXPECT_TRUE(IsOn(name));
        Click(name);
    }
    EXPECT_EQ(MainWindow().size(), QSize(1280, 720));
    EXPECT_FALSE(App::Settings().UseAppWindow());
    Click("PricebookMenuItem");
    WaitForPage(Pages::Pricebook);

    // Changes the running theme but not the stored one. Dark after the restart can then only come
    // from the settings.
    Theme::Apply(ElementTheme::Light);
    Restart();
    EXPECT_EQ(Theme::Current(), ElementTheme::Dark);
    Open(Pages::Settings);
    EXPECT_TRUE(IsOn("Dark"));
    for (const char* name : switches)
        EXPECT_FALSE(IsOn(name)) << name;

    Click("StartFullScreen");
    // Allows the window to be up to 8 pixels narrower than the screen's available width.
    EXPECT_TRUE(Eventually([&] { return MainWindow().width() >= MainWindow().screen()->availableSize().width() - 8; }));
}

TEST_F(Settings, TheResetHasTheNextRunFetchSixMonths)
{
    const DateTime start = DateTime::Today().AddMonths(-6);
    Click("ResetSyncButton");
    EXPECT_EQ(TextOf("LastDataSync"), "Last Data Sync: " + Format::ShortDate(start));

    Network.SetOnline(true);
    // The time moves past the start only when a sync has gone through, so the request looked at
    // next has been sent by then.
    EXPECT_TRUE(Eventually([&] { return App::Settings().LastSync().Clock() > start; }));
    // The first ten characters of the ISO form are the date without the time, so the check does
    // not depend on how the request writes the time of day.
    EXPECT_THAT(Server.Requests(Practice::Endpoint::GetOrders).back().Body, testing::Truly([&](const QByteArray& body) {
                    return body.contains(start.ToIsoString().left(10).toUtf8());
                }));
}

TEST_F(Settings, OnlyTheAccessWordLeavesProduction)
{
    EXPECT_TRUE(IsOn("UseProdServer") && !Find("UseProdServer")->isEnabled());
    EXPECT_EQ(TextOf("ChangeServer"), "Production");
    // Empty text and the plain name of the other server count as wrong words too. The box keeps
    // what was typed, and nothing is wiped.
    for (const char* text : {"", "Development", "anything"}) {
        LeaveInServerBox(text);
        EXPECT_EQ(TextOf("ChangeServer"), text);
    }
    EXPECT_GT(TicketCount(), 0);

    // Upper case shows that case does not count. A click on another entry also takes the focus and
    // commits the word, and the switch wins over that navigation: the login page appears, not the
    // dashboard.
    Fill("ChangeServer", BuildValues::AltAccessWord().toUpper());
    Click("DashboardMenuItem");
    ExpectSwitchedTo(false);
}

TEST_F(Settings, HalfTypedTextInTheServerBoxWipesNothing)
{
    // Sets the stored value directly, which skips the logout and the wiping. The page is opened
    // again to show it.
    App::Settings().SetUseProdServer(false);
    Open(Pages::Settings);
    Fill("ChangeServer", "Devel");
    // The box loses its focus here because another window becomes active, and then because its own
    // window closes. Neither counts as leaving the box, or the half-typed word would switch to
    // production.
    AppWindow other;
    other.resize(200, 200);
    other.Activate();
    ASSERT_TRUE(Eventually([&] { return other.isActiveWindow(); }));
    MainWindow().close();
    Settle();
    EXPECT_FALSE(App::Settings().UseProdServer());
    EXPECT_GT(TicketCount(), 0);
}

TEST_F(Settings, AnyOtherTextLeavesDevelopment)
{
    App::Settings().SetUseProdServer(false);
    Open(Pages::Settings);
    EXPECT_FALSE(IsOn("UseProdServer"));
    EXPECT_EQ(TextOf("ChangeServer"), "Development");
    // Passing through the box unchanged, the server's name in capitals and the access word all
    // stay on development. Empty text is the first that does not.
    Click("ChangeServer");
    Press(Qt::Key_Tab);
    LeaveInServerBox("DEVELOPMENT");
    LeaveInServerBox(BuildValues::AltAccessWord());
    EXPECT_GT(TicketCount(), 0);

    LeaveInServerBox("");
    ExpectSwitchedTo(true);
}

} // namespace
} // namespace Velq
