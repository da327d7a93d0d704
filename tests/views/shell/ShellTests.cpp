/*
 * Tests the frame around the pages: the menu with its back button, the status bar, and the command
 * behind a tap in a grid cell. Navigation is followed through the current page, the checked menu
 * entry and the log. The status bar and the cell command are called directly, without a page in
 * between.
 */
#include "harness/AppTest.h"
#include "model/ListItems.h"
#include "ui/Layout.h"
#include "views/CustomCellTapCommand.h"

#include <QAbstractButton>
#include <QTimer>

namespace Velq {
namespace {

using namespace Testing;

class Shell : public AppTest
{
protected:
    void SetUp() override { StartInTheField(); }

    static bool IsSelected(const char* entry) { return Find<QAbstractButton>(entry)->isChecked(); }
};

TEST_F(Shell, EveryEntryLeadsToItsPageAndBackKeepsTheMenuInStep)
{
    // Makes the price book a page of the frame, so that its entry can be checked and walked back
    // to like the others.
    App::Settings().SetUsePricebookAppWindow(false);
    // The dashboard is already open. Choosing it again must not navigate, or Back would lead from
    // the page to itself.
    Click("DashboardMenuItem");
    EXPECT_THAT(LogText(), testing::Not(HasText("AppShell Navigation")));
    EXPECT_FALSE(Find("BackButton")->isEnabled());

    const std::vector<std::pair<const char*, PageId>> entries = {{"OrderListMenuItem", Pages::OrderList},
                                                                 {"TicketListMenuItem", Pages::TicketList},
                                                                 {"TicketCreateMenuItem", Pages::TicketDetail},
                                                                 {"PricebookMenuItem", Pages::Pricebook},
                                                                 {"SettingsItem", Pages::Settings},
                                                                 {"DashboardMenuItem", Pages::Dashboard}};
    for (const auto& [entry, page] : entries) {
        Click(entry);
        WaitForPage(page);
        EXPECT_TRUE(IsSelected(entry));
        EXPECT_THAT(LogText(), HasText("AppShell Navigation: " + page.ToString()));
    }
    // Starts one before the end because the last entry, the dashboard, is the page on screen. Five
    // steps back then lead from Settings to OrderList, and the menu must follow although no entry
    // is clicked.
    for (auto earlier = entries.rbegin() + 1; earlier != entries.rend(); ++earlier) {
        Click("BackButton");
        WaitForPage(earlier->second);
        EXPECT_TRUE(IsSelected(earlier->first));
        EXPECT_FALSE(IsSelected("DashboardMenuItem"));
    }
}

TEST_F(Shell, TheStatusBarShowsOneMessageUntilItIsClosedReplacedOrOld)
{
    App::NotifyUser("<b>Well</b> Name is not specified!", NotifyType::ErrorMessage);
    EXPECT_EQ(Find<Surface>("StatusBorder")->CurrentTone(), Tone::Danger);
    auto* timer = Find("StatusPanel")->findChild<QTimer*>();
    // In milliseconds: a message goes away by itself after 45 seconds.
    EXPECT_EQ(timer->interval(), 45'000);
    Click("CloseStatusButton");
    EXPECT_EQ(StatusMessage(), "");

    App::NotifyUser("Saved", NotifyType::StatusMessage);
    EXPECT_EQ(Find<Surface>("StatusBorder")->CurrentTone(), Tone::Success);
    // An empty text is the way to clear the bar from code; it hides the panel instead of showing a
    // blank message.
    App::NotifyUser("", NotifyType::StatusMessage);
    EXPECT_FALSE(IsShown("StatusPanel"));

    // Cuts the wait to a millisecond so that the expiry can be observed. The panel is checked
    // right after the call, before the timer has had its turn in the event loop.
    timer->setInterval(1);
    App::NotifyUser("Saved", NotifyType::StatusMessage);
    EXPECT_TRUE(IsShown("StatusPanel"));
    EXPECT_TRUE(Eventually([] { return !IsShown("StatusPanel"); }));
}

TEST_F(Shell, ATapInATicketColumnStartsATicketFromTheOrder)
{
    const auto order = Await(App::Repository().Orders().GetNewOrders(1)).at(0);
    CustomCellTapCommand command;
    // Both parts of the cell must fit. An order under another column does nothing, and neither
    // does a ticket's row under the Ticket column.
    command.Execute(DataGridCellInfo{order, "Customer"});
    command.Execute(DataGridCellInfo{New<FieldTicketListItemModel>(), "Ticket"});
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Dashboard);

    command.Execute(DataGridCellInfo{order, "Ticket"});
    WaitForPage(Pages::TicketDetail);
    // Linked by the local id, so the test compares with the order object it tapped.
    EXPECT_EQ(Await(App::Repository().Tickets().GetAsync()).back()->JobOrderLocalId, order->LocalId);
}

} // namespace
} // namespace Velq
