// A ticket's whole way, as a crew goes it: real windows, the real sync process, the practice server.

#include "core/Format.h"
#include "harness/AppTest.h"
#include "harness/Printing.h"
#include "harness/StoredTickets.h"

#include <QApplication>

namespace Velq {
namespace {

using namespace Testing;
using Practice::Endpoint;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using enum RemoteTicketStatus;

// Gathers the steps that the journeys share. It also notes how many tickets the server holds
// before the application starts, so that those which arrive during the test can be told apart.
class Journey : public AppTest
{
protected:
    void GoOffline()
    {
        Network.SetOnline(false);
        // Called for its waiting: it throws unless the indicator appears, so the application has
        // noticed the change before the test goes on.
        Find("OfflineIndicator");
    }

    /// Lets a run that is waiting for the network, or a new one, go through, and waits until the dashboard says so.
    void GoOnlineAndSync()
    {
        Network.SetOnline(true);
        Find("OnlineIndicator");
        if (!App::IsSyncRunning())
            Click("SyncButton");
        ASSERT_TRUE(Eventually([] { return !App::IsSyncRunning(); }));
        EXPECT_THAT(TextOf("SyncMessageLabel"), HasText("Synced: "));
        Settle();
    }

    /// Opens a row editor with one of the ticket's buttons, fills it in and saves it.
    void AddRow(const char* button, const std::function<void()>& fillIn)
    {
        Click(button);
        Find("RowForm");
        fillIn();
        SaveRow();
    }

    void SaveRow()
    {
        Click("SaveLineButton");
        // Waits for the form to go first. The main frame may show the ticket the whole time the
        // editor is open, so finding that page would not prove that the row was saved.
        ASSERT_TRUE(Eventually([] { return !IsShown("RowForm"); }));
        WaitForPage(Pages::TicketDetail);
    }

    /// In a line-item editor that has just opened.
    static void TypeLine(const QString& productCode, const QString& quantity)
    {
        Type(productCode);
        Find("SuggestionList");
        Settle();
        // Down and Return take the first suggestion. The quantity is then typed at whatever has
        // the focus, so this relies on the editor moving it to the quantity box by itself.
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        Type(quantity);
    }

    /// On the submit page. Yields the total that the customer saw.
    static Decimal HaveItSigned()
    {
        Click("SignButton");
        const QWidget* pad = Find("SignatureCanvas");
        Settle();
        // Searched for within the pad's own window, because the page behind it may have a widget
        // of the same name.
        const QString total = TextOf(Find("TotalText", pad->window()));
        Drag("SignatureCanvas", {{60, 120}, {120, 40}, {180, 120}, {260, 60}});
        Fill("FirstNameBox", "Ray");
        Fill("LastNameBox", "Stockard");
        Click("SaveSignatureButton");
        // The signature counts as taken once the pad has closed and the page itself reports it.
        EXPECT_TRUE(
            Eventually([] { return !IsShown("SignatureCanvas") && TextOf("SignatureMessage") == "Ticket Signed"; }));
        // Turns "$2,551.50" into 2551.50.
        return Format::ParseNumber(total).value();
    }

    static void TabTo(const QString& name)
    {
        Settle();
        // Looks before it presses, so a widget that already has the focus costs no Tab. The limit
        // ends the search when the tab order never gets there.
        for (int presses = 0; presses < 120; ++presses) {
            if (const QWidget* focused = QApplication::focusWidget(); focused && focused->objectName() == name)
                return;
            Press(Qt::Key_Tab);
        }
        throw std::runtime_error("Tab never reaches " + name.toStdString());
    }

    static void TabToAndPress(const QString& name)
    {
        TabTo(name);
        Press(Qt::Key_Space);
    }

    /// The server's tickets that were not there when the test began.
    std::vector<FieldTicketDTO> NewOnServer()
    {
        const auto& held = Server.Office().Tickets();
        // Relies on the server keeping its older tickets in place and adding new ones at the end:
        // with 12 before and 13 now, the thirteenth is returned.
        return {held.begin() + std::ptrdiff_t(_ticketsBefore), held.end()};
    }

private:
    std::size_t _ticketsBefore = Server.Office().Tickets().size();
};

// Follows one ticket from an order through signing, a restart, the sync, its return by the office,
// and a second submission. The server must end up with a single ticket that carries the
// corrections.
TEST_F(Journey, ATicketMadeOfflineArrivesOnceWithTheSignedTotalAndAgainWithItsCorrections)
{
    Start();
    Fill("UserName", Server.Account().UserName);
    Fill("Password", Server.Account().Password);
    Click("SignInButton");
    WaitForPage(Pages::Dashboard);
    GoOffline();

    const QString customer = CellsOf("OpenOrderGrid", "Customer").first();
    DoubleClickRow("OpenOrderGrid", 0);
    WaitForPage(Pages::OrderDetail);
    Click("CreateTicketButton");
    WaitForPage(Pages::TicketDetail);
    const QString number = TextOf("TicketNumberText");

    // 40 shots at $42.00 and 10 more at $31.50; then 100 feet, billed as the minimum of 3,000 at $0.28.
    AddRow("AddLineItemButton", [] { TypeLine("PRF-210", "50"); });
    AddRow("AddLineItemButton", [] { TypeLine("PRF-200", "100"); });
    AddRow("AddHoursButton", [] {});
    AddRow("AddEmployeeButton", [] { Choose("EmployeeBox", "Minh Tran"); });
    AddRow("AddEquipmentButton", [] {
        Choose("CategoryBox", "Cranes");
        Choose("ItemBox", "C-12 - 40-ton boom truck");
    });
    Click("ShiftBox");
    Choose("DiscountTypeBox", "Percent");
    Fill("DiscountAmountBox", "10");
    Fill("WorkDescriptionBox", "Shot three intervals.");
    // The shots come to 1,680 + 315 and the footage to 840, together 2,835; ten percent off leaves
    // 2,551.50. The hours, the employee and the crane add nothing.
    EXPECT_EQ(TextOf("TotalText"), "$2,551.50");

    Click("KpiButton");
    WaitForPage(Pages::Kpi);
    Click("Injury");
    Fill("InjuryDescription", "Pinched finger");
    Click("SubmitButton");
    WaitForPage(Pages::TicketSubmit);
    EXPECT_EQ(HaveItSigned(), 2551.50_m);

    Click("PrintButton");
    EXPECT_THAT(PdfLines(PrintPreviewToPdf()), testing::AllOf(Contains("Total $2,551.50"), Contains("Minh Tran")));
    Fill("SubmitDescriptionBox", "Perforated as ordered.");
    Click("SubmitTicketButton");
    WaitForPage(Pages::Dashboard);

    // Still offline, so the submitted ticket must survive the end of the application in the local
    // store and wait there as Pending.
    Restart();
    EXPECT_EQ(CellsOf("DraftTicketGrid", "Status").count("Pending"), 1);
    EXPECT_THAT(NewOnServer(), SizeIs(0));
    GoOnlineAndSync();
    // The second run must find nothing left to send; a ticket sent twice would make two new ones
    // below.
    GoOnlineAndSync();

    ASSERT_THAT(NewOnServer(), SizeIs(1));
    const FieldTicketDTO received = NewOnServer().front();
    EXPECT_EQ(received.TicketNumber, Text(number));
    EXPECT_EQ(received.CompanyName, Text(customer));
    EXPECT_EQ(received.Total, 2551.50_m);
    EXPECT_EQ(received.WorkDescription, "Shot three intervals.");
    EXPECT_FALSE(received.CustomerSignatureEncoded.IsNullOrEmpty());
    EXPECT_THAT((std::vector{received.LineItems.size(), received.Hours.size(), received.Equipment.size(),
                             received.Employees.size(), received.Employees[0].Shifts.size()}),
                ElementsAre(2, 1, 1, 1, 1));
    ASSERT_THAT(Server.Office().KpiEntries(), SizeIs(1));
    EXPECT_EQ(Server.Office().KpiEntries()[0].InjuryDescription, "Pinched finger");

    // The office sends it back. As after a failed run, the next one fetches the same ticket again...
    Server.Office().SendBack(received.ServerId);
    const DateTimeOffset before = App::Settings().LastSync();
    GoOnlineAndSync();
    // With the mark moved back, the next run asks again for changes that include the returned
    // ticket.
    App::Settings().SetLastSync(before);
    Server.Hold(Endpoint::GetTickets);
    Click("SyncButton");
    // The run has to be stuck at the server before the first edit, so that its answer arrives on
    // top of the corrections.
    ASSERT_TRUE(Eventually([&] { return Server.Held(Endpoint::GetTickets) > 0; }));

    // ...while the crew is correcting it.
    Click("TicketListMenuItem");
    WaitForPage(Pages::TicketList);
    DoubleClickRow("TicketGrid", int(CellsOf("TicketGrid", "Ticket #").indexOf(number)));
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(TextOf("StatusBadge"), "CorrectionRequired");
    DoubleClickRow("LineItemGrid", int(CellsOf("LineItemGrid", "Code").indexOf("PRF-210")));
    Fill("QuantityBox", "60");
    SaveRow();
    // This field is saved before the held answer is released, while the work description below is
    // just typed in. The late ticket must overwrite neither the stored correction nor the unsaved
    // one.
    Fill("WellNameBox", "Hargis 14 #4");
    Click("SaveButton");
    Settle();
    Fill("WorkDescriptionBox", "Shot four intervals.");
    Server.Release(Endpoint::GetTickets);
    ASSERT_TRUE(Eventually([] { return !App::IsSyncRunning(); }));
    Settle();
    // Sixty shots are 40 at 42.00 and 20 at 31.50, so 2,310; with 840 for the footage that is
    // 3,150, and 2,835 after the discount. The old quantity would give 2,551.50 again.
    EXPECT_EQ(TextOf("TotalText"), "$2,835.00");

    Click("SubmitButton");
    WaitForPage(Pages::TicketSubmit);
    EXPECT_EQ(HaveItSigned(), 2835_m);
    Click("SubmitTicketButton");
    WaitForPage(Pages::Dashboard);
    GoOnlineAndSync();
    GoOnlineAndSync();

    ASSERT_THAT(NewOnServer(), SizeIs(1));
    const FieldTicketDTO corrected = NewOnServer().front();
    // Both submissions reached the server, but the second has to update the ticket it already
    // knows, under the same ServerId.
    EXPECT_EQ(Server.Office().TicketsReceivedAsNew(), 1);
    EXPECT_EQ(corrected.ServerId, received.ServerId);
    EXPECT_EQ(corrected.Status, Submitted);
    EXPECT_EQ(corrected.Total, 2835_m);
    EXPECT_EQ(corrected.WellName, "Hargis 14 #4");
    EXPECT_EQ(corrected.WorkDescription, "Shot four intervals.");
    EXPECT_EQ(corrected.CustomerSignatureName, "Ray Stockard");
    std::vector<PriceRules> rules;
    // Declaring the ticket in the loop's head keeps it alive while its lines are walked.
    for (const auto stored = StoredTicket(number); const auto& line : stored->LineItems)
        rules.push_back(line->PriceRules);
    EXPECT_THAT(rules, testing::UnorderedElementsAre(PriceRules::Threshold, PriceRules::MinimumQuantity));
}

// Reaches the controls by Tab and works them by key, without a click. The device stays online, and
// the ticket goes out unsigned, with a reason instead.
TEST_F(Journey, ATicketGoesFromSignInToTheServerByKeyboardAlone)
{
    Start();
    WaitForPage(Pages::Login);
    Type(Server.Account().UserName);
    Press(Qt::Key_Tab);
    // The line break at the end presses Return, which signs in.
    Type(Server.Account().Password + '\n');
    WaitForPage(Pages::Dashboard);

    TabToAndPress("OpenOrderGrid");
    WaitForPage(Pages::OrderDetail);
    TabToAndPress("CreateTicketButton");
    WaitForPage(Pages::TicketDetail);

    TabToAndPress("AddLineItemButton");
    // TypeLine types at whatever has the focus, so the search box must have taken it first.
    ASSERT_TRUE(Eventually([] { return Find("ProductSearchBox")->hasFocus(); }));
    TypeLine("PRF-210", "10");
    TabToAndPress("SaveLineButton");
    // The next Tab goes to the focused window, so the main window must be active again, not just
    // rid of the form.
    ASSERT_TRUE(Eventually([&] { return !IsShown("RowForm") && MainWindow().isActiveWindow(); }));

    TabToAndPress("KpiButton");
    WaitForPage(Pages::Kpi);
    TabToAndPress("SubmitButton");
    WaitForPage(Pages::TicketSubmit);
    TabToAndPress("SubmitUnsignedBox");
    // Reached without the Space of TabToAndPress, which would put a blank into the text.
    TabTo("UnsignedReasonBox");
    Type("Nobody on location");
    TabTo("SubmitDescriptionBox");
    Type("Perforated as ordered.");
    TabToAndPress("SubmitTicketButton");
    WaitForPage(Pages::Dashboard);

    // No step here starts a run by hand, so the ticket has to go out with one that the application
    // starts itself.
    ASSERT_TRUE(Eventually([] { return !App::IsSyncRunning(); }));
    ASSERT_THAT(NewOnServer(), SizeIs(1));
    // Ten shots at 42.00, below the 40 after which the lower price begins, and without a discount.
    EXPECT_EQ(NewOnServer().front().Total, 420_m);
    EXPECT_EQ(NewOnServer().front().CustomerSignatureSkippedReason, "Nobody on location");
}

} // namespace
} // namespace Velq
