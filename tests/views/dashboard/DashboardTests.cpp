/*
 * Covers the dashboard page: the sync button and its status line, the two grids, and what is shown
 * when loading fails. Each test starts offline with synced data and goes online when it needs a
 * run. Runs are stopped by holding a server endpoint, and their end is read from the log or the
 * status line. The status text is stored in the settings, so the page has to work out on each
 * visit whether a run still stands behind it.
 */
#include "harness/AppTest.h"
#include "platform/ConfigKeys.h"
#include "store/Schema.h"
#include "support/Hosts.h"

#include <QProgressBar>

namespace Velq {
namespace {

using namespace Testing;
using Practice::Endpoint;

class Dashboard : public AppTest
{
protected:
    void SetUp() override { StartInTheField(); }

    // The widget that Find returns is not needed; the lookup ties the rest of the test to a window
    // that shows itself as online.
    void GoOnline()
    {
        Network.SetOnline(true);
        Find("OnlineIndicator");
    }

    // Retries until the text appears, since the status arrives some time after the action that
    // causes it.
    static bool Says(const char* start)
    {
        return Eventually([&] { return TextOf("SyncMessageLabel").startsWith(start); });
    }

    // A single look without retrying, so it belongs after a wait that has already seen the run
    // start or end.
    static bool IsIdle() { return Find("SyncButton")->isEnabled() && !IsShown("SyncProgressBar"); }
};

TEST_F(Dashboard, ASyncAskedForOfflineWaitsForTheNetwork)
{
    EXPECT_TRUE(IsShown("OfflineIndicator"));
    EXPECT_TRUE(Says("Last Sync: "));
    Click("SyncButton");
    EXPECT_TRUE(Says("Waiting for an internet connection"));
    // A request that waits for the network is not a run, so the button stays usable and no bar is
    // shown.
    EXPECT_TRUE(IsIdle());

    GoOnline();
    // Nothing is clicked again: the earlier request is carried out once the network returns.
    EXPECT_TRUE(Says("Synced: "));
    EXPECT_TRUE(IsIdle());
}

TEST_F(Dashboard, AFailedRunStaysFailedAndAVisitShowsARunOnlyWhileThereIsOne)
{
    GoOnline();
    Server.Hold(Endpoint::GetOrders);
    Click("SyncButton");
    EXPECT_FALSE(IsIdle());
    // Both conditions are needed, because the request may reach the server before the progress
    // report of 27 is in the log.
    ASSERT_TRUE(
        Eventually([&] { return Server.Held(Endpoint::GetOrders) && LogText().contains("Sync Progress: 27"); }));
    Open(Pages::Dashboard);
    EXPECT_TRUE(Says("Loading Job Orders"));
    // The page opened in the middle of the run reads 25, although the log has already reached 27.
    EXPECT_EQ(Find<QProgressBar>("SyncProgressBar")->value(), 25);
    Inspect(&MainWindow(), "dashboard-syncing");

    // Has to be set before the orders are released, or the run could get past the tickets without
    // failing.
    Server.Fail(Endpoint::GetTickets, Practice::Fault::ServerError);
    Server.Release(Endpoint::GetOrders);
    // This line is logged for failed runs too, so it marks the end of a run and says nothing about
    // success.
    ASSERT_TRUE(Eventually([] { return LogText().contains("Data Sync Completed!"); }));
    EXPECT_TRUE(Says("Sync Failed: "));
    EXPECT_TRUE(IsIdle());

    // A progress message that no run is making any more is the last word of one that was cut short.
    for (const auto& [stored, shown] : {std::pair{"Sync Failed: no answer", "Sync Failed: no answer"},
                                        {"Processing Data", "Sync Failed: The run was interrupted."}}) {
        // Writes the stored status directly, as if an earlier run had left it. A failure is shown
        // as it stands, a progress message is replaced.
        App::Settings().Container().Set(ConfigKeys::SyncStatusKey, QString(stored));
        Open(Pages::Dashboard);
        EXPECT_TRUE(Says(shown));
        EXPECT_TRUE(IsIdle());
    }
}

TEST_F(Dashboard, ARunCutShortReadsAsFailedAndNotAsTheStepItWasAt)
{
    GoOnline();
    Server.Hold(Endpoint::GetTickets);
    Click("SyncButton");
    // Makes sure the phase is under way before the signal. Sent earlier, it could stop the run in
    // another phase.
    ASSERT_TRUE(Eventually([&] { return Server.Held(Endpoint::GetTickets) > 0; }));
    // It finishes the phase in flight and starts no other, so the status keeps that phase's last message.
    SignalHosts(SIGTERM);
    Server.Release(Endpoint::GetTickets);
    ASSERT_TRUE(Eventually([] { return LogText().contains("Data Sync Completed!"); }));

    // The stored text stays as the run left it; the wording about the interruption is added when
    // the page shows it.
    EXPECT_EQ(App::Settings().Container().Get<QString>(ConfigKeys::SyncStatusKey), "Field Tickets Synced");
    EXPECT_TRUE(Says("Sync Failed: The run was interrupted."));
    EXPECT_TRUE(IsIdle());
    Inspect(&MainWindow(), "dashboard-interrupted");
}

TEST_F(Dashboard, TheFocusThatSyncNowPassesOnSelectsNoRowButATabDoes)
{
    GoOnline();
    // The run is started once by mouse and once by keyboard, as both leave the focus on a button
    // that is then disabled.
    for (const auto& askForARun : std::initializer_list<std::function<void()>>{
             [] { Click("SyncButton"); },
             [] { Find("SyncButton")->setFocus(Qt::OtherFocusReason), Press(Qt::Key_Space); },
         }) {
        Server.Hold(Endpoint::GetOrders);
        askForARun();
        ASSERT_FALSE(IsIdle());
        EXPECT_TRUE(Find("OpenOrderGrid")->hasFocus());
        // The grid has the focus but no selected row, so Space must not open an order. The test
        // would otherwise leave the dashboard here.
        Press(Qt::Key_Space);
        EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Dashboard);
        Server.Release(Endpoint::GetOrders);
        // Not only its report of 100: the end of that run must not fall on the next request.
        ASSERT_TRUE(Eventually([] { return IsIdle() && !App::IsSyncRunning(); }));
    }

    // Leaves the grid and comes back by Tab. This time a row is selected, and Space opens it.
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    WaitForPage(Pages::OrderDetail);
}

TEST_F(Dashboard, AFailedLoadIsShownAndTheRestStillLoads)
{
    // Breaks the orders alone. The error has to be reported while the grid of draft tickets still
    // fills.
    Database(Schema::DatabasePath()).Execute("DROP TABLE JobOrder");
    Open(Pages::Dashboard);
    EXPECT_THAT(StatusMessage(), HasText("no such table"));
    EXPECT_THAT(LogText(), HasText("Error Loading Dashboard Orders"));
    EXPECT_FALSE(CellsOf("DraftTicketGrid", "Status").isEmpty());
    Inspect(&MainWindow(), "dashboard-error");
}

TEST_F(Dashboard, HeadersSortAndEachGestureOpensTheSelectedRow)
{
    ClickHeader("OpenOrderGrid", "Order #");
    // The first click sorts upwards and the second downwards, hence the comparison with greater.
    ClickHeader("OpenOrderGrid", "Order #");
    EXPECT_TRUE(std::ranges::is_sorted(CellsOf("OpenOrderGrid", "Order #"), std::greater()));

    ClickRow("OpenOrderGrid", 0);
    // Row -1 with no entry opens the menu away from the rows. It clears the selection made just
    // before, so Space has nothing to open.
    ClickRowMenu("OpenOrderGrid", -1, "");
    Press(Qt::Key_Space);
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Dashboard);

    // Opening a row by double click or key uses the default transition, a menu entry uses DrillIn.
    // The second row is used for orders and the first for drafts.
    const std::tuple<PageId, Transition, std::function<void()>> gestures[] = {
        {Pages::OrderDetail, Transition::Default, [] { DoubleClickRow("OpenOrderGrid", 1); }},
        {Pages::OrderDetail, Transition::Default, [] { ClickRow("OpenOrderGrid", 1), Press(Qt::Key_Space); }},
        {Pages::OrderDetail, Transition::DrillIn, [] { ClickRowMenu("OpenOrderGrid", 1, "CreateTicketItem"); }},
        {Pages::TicketDetail, Transition::Default, [] { ClickRow("DraftTicketGrid", 0), Press(Qt::Key_Return); }},
        {Pages::TicketDetail, Transition::DrillIn, [] { ClickRowMenu("DraftTicketGrid", 0, "ViewTicketItem"); }},
    };
    for (const auto& [page, transition, gesture] : gestures) {
        gesture();
        WaitForPage(page);
        EXPECT_EQ(MainFrame().LastTransition(), transition);
        // Every round has to end on the dashboard, because the next gesture needs its grids.
        Click("BackButton");
        WaitForPage(Pages::Dashboard);
    }
}

} // namespace
} // namespace Velq
