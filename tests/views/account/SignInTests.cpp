/*
 * Drives the sign-in form of the running app against a practice server: validation, refused and
 * broken answers, the first sync, signing out and starting without a network. The server can hold
 * or fail a single endpoint, which lets a test stop the app at a known point and look at the page.
 * Settings and tables prepared before Start decide whether the app opens on the login page, the
 * loading page or the dashboard.
 */
#include "harness/AppTest.h"
#include "platform/BuildValues.h"
#include "platform/LocalFolder.h"
#include "store/Schema.h"
#include "viewmodels/MainViewModel.h"

#include <QAbstractButton>
#include <QProgressBar>

namespace Velq {
namespace {

using namespace Testing;
using Practice::Endpoint;
using Practice::Fault;

class SignIn : public AppTest
{
protected:
    /// Yields the form's message once the attempt is over.
    QString Attempt(const QString& user, const QString& password)
    {
        Fill("UserName", user);
        Fill("Password", password);
        Press(Qt::Key_Return);
        Settle();
        return IsShown("StatusMessage") ? TextOf("StatusMessage") : QString();
    }

    QString AttemptProperly() { return Attempt(Server.Account().UserName, Server.Account().Password); }

    /// The entries of the rail that show as chosen.
    static QStringList Selected()
    {
        QStringList entries;
        for (const auto* entry : Find("NavView")->findChildren<QAbstractButton*>()) {
            if (entry->isChecked())
                entries += entry->objectName();
        }
        return entries;
    }
};

TEST_F(SignIn, LeadsThroughTheFirstSyncToAFilledDashboardAndOutAgain)
{
    Start();
    WaitForPage(Pages::Login);
    EXPECT_THAT(Selected(), testing::IsEmpty());
    // Without a sign-in the rail leads nowhere, and the clicked entry must not stay marked as
    // chosen either.
    Click("OrderListMenuItem");
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Login);
    EXPECT_THAT(Selected(), testing::IsEmpty());
    // The checks run in order: an empty user name is reported before an empty password, and the
    // server is asked once both are filled.
    EXPECT_EQ(Attempt("", ""), "Email is required!");
    EXPECT_EQ(Attempt("crew", ""), "Password is required!");
    EXPECT_EQ(Attempt("crew", "wrong"), "Unable to Log In! Please double check your username & password!");
    EXPECT_FALSE(App::Settings().IsLoggedIn());
    Inspect(&MainWindow(), "login");

    // Holding the tickets stops the first sync halfway, so the progress of 52 and its message can
    // be read without a race.
    Server.Hold(Endpoint::GetTickets);
    AttemptProperly();
    ASSERT_TRUE(Eventually([] { return Find<QProgressBar>("SyncProgressBar")->value() == 52; }));
    EXPECT_EQ(TextOf("SyncMessageLabel"), "Loading Ticket Batch 0");
    // Until the first sync is over, the rail cannot lead away from the loading page.
    Click("DashboardMenuItem");
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Loading);
    Inspect(&MainWindow(), "loading");

    Server.Release(Endpoint::GetTickets);
    WaitForPage(Pages::Dashboard);
    EXPECT_EQ(Selected(), QStringList("DashboardMenuItem"));
    EXPECT_EQ(TextOf("AccountName"), Server.Account().DisplayName);
    EXPECT_EQ(TextOf("TicketCount").toULong(), Server.Office().Tickets().size());
    EXPECT_EQ(CellsOf("OpenOrderGrid", "Customer").size(), 10);
    // Login and loading are not kept in the history, so Back cannot return to them after a
    // sign-in.
    EXPECT_FALSE(MainFrame().CanGoBack());
    EXPECT_TRUE(App::ViewModel()->HasData());
    Inspect(&MainWindow(), "dashboard");

    Click("AccountSignOutButton");
    Inspect(&MainWindow(), "sign-out");
    // AnswerDialog yields the title and text of the dialog it closes. Cancelling must leave the
    // session as it was.
    EXPECT_EQ(AnswerDialog("Cancel"), "Sign out\nSign out?");
    EXPECT_TRUE(App::Settings().IsLoggedIn());
    Click("AccountSignOutButton");
    AnswerDialog("Sign out");
    WaitForPage(Pages::Login);
    EXPECT_THAT(Selected(), testing::IsEmpty());
    EXPECT_TRUE(IsShown("WelcomePanel"));
    // Signing out discards the token, while the install number stays with the device.
    EXPECT_TRUE(Await(App::Settings().LoginToken()).IsNullOrEmpty());
    EXPECT_NE(App::Settings().InstallNumber(), "");
    Click("BackButton");
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Login);

    // Checked at the end, when the log covers sign-in, sync and sign-out.
    for (const QString& secret : {Server.Account().Password, Server.Account().Token})
        EXPECT_THAT(LogText(), testing::Not(HasText(secret)));
}

TEST_F(SignIn, AnUnusableAnswerLeavesAUsableForm)
{
    Start();
    // The same form is used for every fault, so each round also shows that the one before left it
    // working.
    for (const Fault fault : {Fault::DroppedConnection, Fault::ServerError, Fault::CaptivePortal, Fault::CutOffJson}) {
        Server.Fail(Endpoint::Login, fault);
        EXPECT_EQ(AttemptProperly(), "Something went wrong while trying to Log In!");
    }
    // Well-formed JSON that claims success but carries nothing else must not count as a sign-in.
    Server.AnswerWith(Endpoint::Login, {.Body = R"({"Success": true})"});
    EXPECT_EQ(AttemptProperly(), "Something went wrong while trying to Log In!");
    EXPECT_FALSE(App::Settings().IsLoggedIn());

    Network.SetOnline(false);
    // The app notices the lost network with a delay. An attempt made before that would go to the
    // server and end in a different message.
    ASSERT_TRUE(Eventually([] { return App::ViewModel()->IsNotOnline(); }));
    EXPECT_EQ(AttemptProperly(), "Please connect to the internet!");
}

TEST_F(SignIn, TheAccessWordSwitchesServersAndEmptiesTheStore)
{
    // A second server with a company of its own. Its address has to be in the environment before
    // the app starts.
    Practice::PracticeServer development(Practice::LargeCompany({5, 5, 3, 3, 2, 2, 12}));
    const ScopedVariable url("VELQ_ALT_URL", development.Url());
    PrepareDevice();
    // The device keeps its synced data but is signed out, so the test can see the store being
    // emptied.
    SettingsService().SetIsLoggedIn(false);
    Start();

    const QString word = BuildValues::AltAccessWord();
    // The word as user name alone is an ordinary failed sign-in. It has to be in both fields, and
    // the user name may differ in case.
    EXPECT_THAT(Attempt(word, "other"), HasText("Unable to Log In!"));
    EXPECT_EQ(Attempt(word.toUpper(), word), "");
    EXPECT_EQ(TextOf("UserName") + TextOf("Password"), "");
    EXPECT_FALSE(App::Settings().UseProdServer());
    // The last sync is set back to six months ago, so the next one fetches that whole span again.
    EXPECT_EQ(App::Settings().LastSync().Clock(), DateTime::Today().AddMonths(-6));
    EXPECT_EQ(App::ViewModel()->Companies().Count(), 1);

    AttemptProperly();
    WaitForPage(Pages::Dashboard);
    EXPECT_EQ(TextOf("TicketCount"), "2");
}

TEST_F(SignIn, NeitherANetworkJustLostNorAFailedLoadKeepsTheCrewFromItsTickets)
{
    StartInTheField();
    // The model is told it is online while the network is still off. The loading page then has to
    // get past a sync that cannot work.
    App::ViewModel()->SetIsOnline(true);
    App::NavigateTo(Pages::Loading);
    WaitForPage(Pages::Dashboard);

    // A missing table makes loading fail at the next start. The crew must still reach a page that
    // reports the error.
    Database(Schema::DatabasePath()).Execute("DROP TABLE Employee");
    // Thirteen makes the next start leave the tables as they are.
    App::Settings().SetDbVersion(13);
    Restart();
    EXPECT_THAT(StatusMessage(), HasText("no such table"));
}

TEST_F(SignIn, OfflineWithoutDataSaysSoAndCanStillSignOut)
{
    // Signed in, but with no prepared data: this is the state in which the loading page has
    // nothing to go on to.
    SettingsService().SetIsLoggedIn(true);
    Network.SetOnline(false);
    Start();
    WaitForPage(Pages::Loading);
    EXPECT_THAT(TextOf("SyncMessageLabel"), HasText("for the first time on this device"));
    EXPECT_FALSE(IsShown("LoadingProgressRing"));
    Inspect(&MainWindow(), "first-start-offline");

    Click("AccountSignOutButton");
    AnswerDialog("Sign out");
    WaitForPage(Pages::Login);
}

} // namespace
} // namespace Velq
