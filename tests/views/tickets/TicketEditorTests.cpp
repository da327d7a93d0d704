/*
 * Drives the ticket page as a user would, by clicks and keys on named widgets, and compares what
 * the page shows with what the repository holds. OpenTicket puts the ticket's id in Id, and Stored
 * reads that ticket afresh, so a value that exists only on the page is not mistaken for a saved
 * one. Row tests open an editor, fill it and end it with Finish, which waits until the ticket page
 * is back. Storage failures are produced by a LockedDatabase whose scope must cover the action and
 * the answer to its dialog. TicketRows repeats its tests with the editors in windows and in the
 * main frame.
 */
#include "harness/AppTest.h"
#include "harness/Printing.h"
#include "support/LockedDatabase.h"
#include "ui/controls/ChoiceBox.h"
#include "viewmodels/MainViewModel.h"
#include "views/tickets/TicketDetailPage.h"

#include <QCheckBox>

#include <QScrollBar>
#include <QTest>

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// AnswerDialog returns the title and the body joined by a line break, so the first line here is
// the dialog's title.
constexpr auto SaveFailure = "Unable to save\nThere was an error saving your ticket:\nUnable to save. There might have "
                             "been a problem connecting to the database. Please try again.";

// Starts the application for each test and remembers which ticket is under test, so that the page
// and the store can be compared.
class TicketEditor : public AppTest
{
protected:
    void SetUp() override { StartInTheField(); }

    static ITicketRepository& Store() { return App::Repository().Tickets(); }
    static int TicketCount() { return Await(Store().GetCountAsync()); }
    // Reads from the repository and not from the page, so unsaved input is absent. The result is
    // null once the ticket has been deleted.
    Ref<FieldTicket> Stored() const { return Await(Store().GetAsync(Id)); }

    // Without a parameter the page starts a new ticket; a ticket's id opens that ticket, and an
    // order's id starts a ticket for the order. In two of these cases the ticket's id is not known
    // beforehand, so it is taken from the view model after the page has opened.
    void OpenTicket(std::any parameter = {})
    {
        Id = static_cast<TicketDetailPage*>(Open(Pages::TicketDetail, std::move(parameter)))->ViewModel()->Id();
    }

    /// By a word of its work description. The default is a draft of four lines that come to $5,543.40.
    void OpenPractice(const char* word = "Correlated")
    {
        // Takes the first match of the search, so the word has to find the wanted ticket ahead of
        // others.
        OpenTicket(Await(Store().GetAsync(Text(word))).at(0)->LocalId);
    }

    /// Ends the row editor with one of its buttons, and waits until the ticket is all that is left.
    void Finish(const char* button)
    {
        Click(button);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with its next line.
        ASSERT_TRUE(Eventually([] { return !IsShown("RowForm"); }));
        // In the main frame the editor takes the ticket's place, so the form's disappearance alone
        // does not mean that the ticket page is ready.
        WaitForPage(Pages::TicketDetail);
    }

    // Types into whatever has the focus, so the caller must have put it in the search field first.
    // Down moves from the text to the first suggestion and Return takes it.
    static void PickSuggestion(const QString& query)
    {
        Type(query);
        Find("SuggestionList");
        Settle();
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    }

    // Inspects the window at the top, the middle and the end of the scroll range, since the page
    // can be taller than the window. The first scroll area found in the page is taken to be the
    // one that scrolls it.
    void InspectWhole(const QString& name) const
    {
        Inspect(&MainWindow(), name);
        QScrollBar* bar = MainFrame().Content()->findChild<QScrollArea*>()->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        Inspect(&MainWindow(), name + "-middle");
        bar->setValue(bar->maximum());
        Inspect(&MainWindow(), name + "-end");
    }

    // Set by OpenTicket. A test that reaches a ticket through the menu must set it itself before
    // it calls Stored.
    Guid Id;
};

/// With the row editors in windows of their own, and in the main frame.
class TicketRows : public TicketEditor, public testing::WithParamInterface<bool>
{
protected:
    // The base class goes first because it starts the application whose settings are changed here.
    // No editor is open yet, so the choice applies to all that the test opens.
    void SetUp() override
    {
        TicketEditor::SetUp();
        App::Settings().SetUseAppWindow(GetParam());
    }

    // Also checks that the editor is where the parameter wants it: in a window other than the main
    // one exactly when the parameter is true. The suffix keeps the results of the two runs apart.
    void InspectEditor(const QString& name) const
    {
        QWidget* window = Find("RowForm")->window();
        EXPECT_EQ(window != &MainWindow(), GetParam());
        Inspect(window, name + (GetParam() ? "-window" : "-frame"));
    }

    // Goes by keyboard: the click puts the focus on the crew member and Return opens the editor.
    // The grids' rows are opened by double click instead.
    static void OpenCrewRow()
    {
        Click("CrewName");
        Press(Qt::Key_Return);
    }
};

// Names the runs by their mode, so a failure reads as Windows or Frame and not as an index.
INSTANTIATE_TEST_SUITE_P(, TicketRows, testing::Bool(),
                         [](const auto& info) { return info.param ? "Windows" : "Frame"; });

// Takes a row of each kind through its whole life on one ticket: added, edited but cancelled,
// edited and saved, read back after a restart, and removed.
TEST_P(TicketRows, OfEachKindAreAddedEditedCancelledKeptAndRemoved)
{
    const int ticketsBefore = TicketCount();
    OpenTicket();
    EXPECT_EQ(TextOf("TitleText"), "Ticket # 17-10000");
    InspectWhole("ticket-blank");

    Click("AddLineItemButton");
    // The new row's editor is expected to have its product search focused, and to move the focus
    // to the quantity once a product is picked, which is why 50 can be typed without a click.
    PickSuggestion("prf-210");
    Type("50");
    Choose("DiscountTypeBox", "Percent");
    Fill("DiscountAmountBox", "10");
    EXPECT_EQ(TextOf("PriceRuleText"), "Threshold");
    // 50 pieces come to 1,995.00, or 39.90 each, under the threshold rule. The 10 percent discount
    // then leaves 1,795.50 as the ticket's total.
    EXPECT_EQ(TextOf("LineSubTotalText"), "$1,995.00");
    // The notes still have the focus when the row is saved, so the text must be taken over without
    // the field being left first.
    Fill("NotesBox", "Still being typed");
    InspectEditor("row-line");
    Finish("SaveLineButton");
    EXPECT_EQ(TextOf("TotalText"), "$1,795.50");

    Click("AddHoursButton");
    InspectEditor("row-hours");
    Finish("SaveLineButton");
    Click("AddEquipmentButton");
    Choose("CategoryBox", "Cranes");
    Choose("ItemBox", "C-12 - 40-ton boom truck");
    InspectEditor("row-equipment");
    Finish("SaveLineButton");
    Click("AddEmployeeButton");
    Choose("EmployeeBox", "Minh Tran");
    InspectEditor("row-crew");
    Finish("SaveLineButton");
    // The shift is stored by the click itself: SaveButton is not pressed in this test, yet the box
    // is still checked after the restart.
    Click("ShiftBox");
    Settle();
    // The hours row was added before the crew member, so its crew count must follow later changes
    // to the crew.
    EXPECT_THAT(CellsOf("HoursGrid", "Crew"), ElementsAre("1"));

    // A snapshot of the values that the edits below touch, along with the crew count. One
    // comparison then tells whether anything changed.
    const auto shown = [] {
        return QStringList{TextOf("TotalText"),
                           CellsOf("LineItemGrid", "Notes").join('|'),
                           CellsOf("HoursGrid", "Arrival").join('|'),
                           CellsOf("HoursGrid", "Crew").join('|'),
                           CellsOf("EquipmentGrid", "Description").join('|'),
                           TextOf("CrewName")};
    };
    // Makes the same edits whatever the button, so cancelling must give back the snapshot taken
    // before and saving must give the edited one.
    const auto editEachAnd = [&](const char* button) {
        DoubleClickRow("LineItemGrid", 0);
        Fill("QuantityBox", "10");
        Finish(button);
        DoubleClickRow("HoursGrid", 0);
        Click("ArrivalTimePicker");
        Press(Qt::Key_Home);
        Press(Qt::Key_Up);
        Finish(button);
        DoubleClickRow("EquipmentGrid", 0);
        Fill("DescriptionBox", "Rented");
        Finish(button);
        OpenCrewRow();
        Choose("EmployeeBox", "Jolene Baca");
        Finish(button);
    };
    const QStringList added = shown();
    editEachAnd("CancelLineButton");
    EXPECT_EQ(shown(), added);

    // Ten pieces miss the threshold price and cost 42.00 each: 420.00 less 10 percent is 378.00.
    // The hours and equipment rows add nothing to the total.
    const QStringList edited{
        "$378.00", "Still being typed", Format::General(DateTime::Today() + std::chrono::hours(19)), "1",
        "Rented",  "Jolene Baca"};
    editEachAnd("SaveLineButton");
    EXPECT_EQ(shown(), edited);

    // After a restart the page can only show what was stored, so this tells saved rows from rows
    // that merely looked right on the page.
    Restart();
    OpenTicket(Id);
    EXPECT_EQ(shown(), edited);
    EXPECT_TRUE(Find<QCheckBox>("ShiftBox")->isChecked());

    for (const char* grid : {"LineItemGrid", "HoursGrid", "EquipmentGrid"}) {
        DoubleClickRow(grid, 0);
        Finish("RemoveLineButton");
    }
    // The shift box goes away with the last hours row.
    EXPECT_FALSE(IsShown("ShiftBox"));
    OpenCrewRow();
    Finish("RemoveLineButton");
    EXPECT_EQ(TextOf("TotalText"), "$0.00");
    EXPECT_FALSE(IsShown("CrewRow"));
    const auto stored = Stored();
    EXPECT_EQ(stored->LineItems.size() + stored->Hours.size() + stored->Equipment.size() + stored->Employees.size(),
              0u);
    // Edits, cancels and the restart must all have worked on one ticket, so the count has grown by
    // exactly one.
    EXPECT_EQ(TicketCount(), ticketsBefore + 1);
}

// Covers two refusals, one by the editor's own check and one by the database. In both the editor
// stays open with what was entered.
TEST_P(TicketRows, ThatCannotBeStoredSayWhyAndKeepTheirValues)
{
    OpenPractice();
    Click("AddHoursButton");
    Click("ArrivalDatePicker");
    // End and Down lower the last section of the date, which puts the arrival before the
    // departure.
    Press(Qt::Key_End);
    Press(Qt::Key_Down);
    Click("SaveLineButton");
    EXPECT_EQ(TextOf("RowProblem"), "The arrival must be later than the departure.");
    InspectEditor("row-hours-refused");
    Finish("CancelLineButton");

    Click("AddLineItemButton");
    Fill("PriceBox", "100");
    {
        const LockedDatabase locked;
        Click("SaveLineButton");
        // The message must appear over the editor it concerns, which in window mode is not the
        // main window.
        EXPECT_EQ(Find("Dialog")->window(), Find("RowForm")->window());
        EXPECT_THAT(AnswerDialog("OK"), HasText("There was an error saving this line item:\ndatabase is locked"));
    }
    Settle();
    // The second press comes while the first is still being stored.
    Find<QAbstractButton>("SaveLineButton")->click();
    // QAbstractButton::click runs its handlers at once, so no events are processed between the two
    // presses. The removal has to be ignored while the save is under way, or the new row would be
    // lost.
    Find<QAbstractButton>("RemoveLineButton")->click();
    ASSERT_TRUE(Eventually([] { return !IsShown("RowForm"); }));
    // The draft's 5,543.40 plus one piece at 100.00.
    EXPECT_EQ(TextOf("TotalText"), "$5,643.40");
    // A widget scrolled out of view has an empty visible region, so this checks that the page came
    // back scrolled to where the row was added.
    EXPECT_TRUE(Eventually([] { return !Find("AddLineItemButton")->visibleRegion().isEmpty(); }))
        << "The page lost its place.";
    EXPECT_EQ(Stored()->LineItems.size(), 5u);
}

// The limit is 100 for a percentage and the line's subtotal for an amount. An amount cut by a
// smaller subtotal must return when the subtotal grows again.
TEST_F(TicketEditor, ALinesDiscountStaysWithinItsLimitsWhenItsTypeOrSubTotalChanges)
{
    OpenPractice();
    Click("AddLineItemButton");
    PickSuggestion("prf-210");
    Type("50");
    Choose("DiscountTypeBox", "Amount");
    Fill("DiscountAmountBox", "5000");
    const auto shown = [] { return TextOf("DiscountAmountBox") + " " + TextOf("LineTotalText"); };

    Choose("DiscountTypeBox", "Percent");
    // 5000 exceeds the limit for a percentage and becomes 100, which leaves nothing to pay.
    // Switched back, that 100 is an amount: 1,995.00 less 100.00 is 1,895.00.
    EXPECT_EQ(shown(), "100 $0.00");
    Inspect(Find("RowForm")->window(), "row-line-switched");
    Choose("DiscountTypeBox", "Amount");
    EXPECT_EQ(shown(), "100.00 $1,895.00");

    Fill("DiscountAmountBox", "1500");
    Fill("QuantityBox", "10");
    // At 10 pieces the subtotal is 420.00, so 1500 is held to 420.00. Back at 50 pieces the full
    // 1500 applies again and leaves 495.00.
    EXPECT_EQ(shown(), "420.00 $0.00");
    // Typed key by key, the quantity passes through 5 on its way back: that must not have eaten the discount.
    Fill("QuantityBox", "50");
    EXPECT_EQ(shown(), "1500.00 $495.00");
    Fill("QuantityBox", "10");
    Finish("SaveLineButton");
    const auto stored = Stored();
    // The line is found by its quantity, which is dereferenced for the lines searched, so these
    // must have one.
    const auto line = std::ranges::find(stored->LineItems, 10, [](const auto& row) { return *row->Quantity; });
    ASSERT_NE(line, stored->LineItems.end());
    // What is stored is the limited 420, not the 1500 that the editor still remembered.
    EXPECT_EQ(std::tie(*(*line)->DiscountAmount, *(*line)->Total), std::tuple(Decimal(420), Decimal(0)));
}

// Closing an editor's window counts as cancelling it, and leaving the ticket ends the editors that
// are still open.
TEST_F(TicketEditor, AnAbandonedRowChangesNothingAndTheWindowsEndWithThePage)
{
    OpenPractice();
    DoubleClickRow("LineItemGrid", 0);
    Fill("QuantityBox", "9");
    Find("RowForm")->window()->close();
    Fill("MileageBox", "1");
    EXPECT_EQ(TextOf("TotalText"), "$5,543.40");

    Click("AddHoursButton");
    QTest::mouseDClick(Find("CrewRow"), Qt::LeftButton);
    EXPECT_EQ(TextOf("EmployeeBox"), "Dale Whitaker");
    Click("DashboardMenuItem");
    AnswerDialog("Cancel");
    // Two editors are open, one for the hours and one for the crew member. Cancelling the
    // departure must leave both alone.
    EXPECT_EQ(App::Current().SecondaryViews.Count(), 2);
    Click("DashboardMenuItem");
    AnswerDialog("Don't save");
    EXPECT_TRUE(Eventually([] { return App::Current().SecondaryViews.IsEmpty() && !IsShown("RowForm"); }));
    // The 1 typed as mileage went with the unsaved changes, so the stored 64 remains.
    EXPECT_EQ(Stored()->Mileage, 64);
}

TEST_F(TicketEditor, TheHeaderIsSavedWithTextThatIsStillBeingTyped)
{
    OpenTicket();
    Click("CloneButton");
    // A ticket without a job type is not cloned; the reason appears in the status line and not in
    // a dialog.
    EXPECT_EQ(StatusMessage(), "Job Type is not selected!");

    Fill("WorkDescriptionBox", "Rigged up");
    Click("SaveButton");
    Settle();
    EXPECT_EQ(Stored()->WorkDescription, "Rigged up");
    // The button is enabled only while there is something to save, so this shows that the page
    // regards the typed text as stored.
    EXPECT_FALSE(Find("SaveButton")->isEnabled());

    Choose("CompanyBox", "O'Dell Brothers Oil");
    Choose("ShopLocationBox", "Odessa");
    Choose("JobTypeBox", "Set Packer");
    Click("County");
    PickSuggestion("Ec");
    Click("SWDBox");
    Choose("DiscountTypeBox", "Amount");
    Fill("DiscountAmountBox", "25");
    Fill("WellNameBox", "O'Dell 7");
    // A sync that ends now must disturb neither the choices nor the typing.
    Await(App::ViewModel()->GetLookupDataAsync());
    Click("SaveButton");
    Settle();

    const auto stored = Stored();
    EXPECT_THAT(
        (std::vector{stored->CompanyName, stored->LocationName, stored->JobTypeName, stored->County, stored->WellName}),
        ElementsAre("O'Dell Brothers Oil", "Odessa", "Set Packer", "Ector", "O'Dell 7"));
    EXPECT_TRUE(stored->SWD);
    // There are no rows, so the total is 0 less 25. Unlike a line's discount, the ticket's amount
    // is not held to the subtotal.
    EXPECT_EQ(Pricing::Total(*stored), -25);
}

// Tries the ways out of a changed ticket while the database is locked. After each failed save the
// page and its input must still be there.
TEST_F(TicketEditor, LeavingAsksAndStaysWhenTheSaveFails)
{
    OpenPractice();
    Fill("WellNameBox", "Hargis 15");
    {
        const LockedDatabase locked;
        Click("SaveButton");
        EXPECT_EQ(AnswerDialog("OK"), SaveFailure);
        Click("BackButton");
        EXPECT_EQ(AnswerDialog("Save"),
                  "Save changes to Ticket # 12-10458?\nTicket # 12-10458 has unsaved changes that "
                  "will be lost. Do you want to save your changes?");
        // Choosing to save brings up a second dialog when that save fails, and the failure cancels
        // the departure.
        EXPECT_EQ(AnswerDialog("OK"), SaveFailure);
        Settle();
        Click("KpiButton");
        EXPECT_THAT(AnswerDialog("OK"), HasText("There was an error saving the Field Ticket:"));
        AnswerDialog("Cancel");
        Settle();
    }
    // The lock is gone by now, so it is the answer to the question, not a failed save, that keeps
    // the window open.
    MainWindow().close();
    AnswerDialog("Cancel");
    Settle();
    EXPECT_EQ(TextOf("WellNameBox"), "Hargis 15");

    Click("BackButton");
    AnswerDialog("Save");
    WaitForPage(Pages::Dashboard);
    EXPECT_EQ(Stored()->WellName, "Hargis 15");
}

TEST_F(TicketEditor, AnOrderStartsOneTicketHoweverOftenTheHistoryLeadsBack)
{
    const int before = TicketCount();
    const auto order = Await(App::Repository().Orders().GetAsync(Text("Upper Spraberry"))).at(0);
    OpenTicket(order->LocalId);
    EXPECT_EQ(TextOf("CompanyBox"), "Bitterweed Oil & Gas");
    EXPECT_EQ(Stored()->JobTypeName, "Casing Perforating");
    EXPECT_EQ(Stored()->JobOrderId, order->ServerId);

    Click("CloneButton");
    ASSERT_TRUE(Eventually([] { return TextOf("TitleText") == "Ticket # 17-10001"; }));
    Click("BackButton");
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(TextOf("TitleText"), "Ticket # 17-10000");
    // One ticket for the order and one for the clone. Going back opens the page with the order's
    // id again, and that must find the first ticket and not start a third.
    EXPECT_EQ(TicketCount(), before + 2);
}

TEST_F(TicketEditor, ANewTicketThatCouldNotBeStoredIsStoredBeforeItsFirstRow)
{
    {
        const LockedDatabase locked;
        Click("TicketCreateMenuItem");
        EXPECT_EQ(AnswerDialog("OK"), SaveFailure);
        Settle();
    }
    // The ticket exists only on the page, so it can be saved although nothing was typed.
    EXPECT_TRUE(Find("SaveButton")->isEnabled());
    Click("AddEquipmentButton");
    // A row needs a stored ticket to belong to, so saving the row has to store the ticket first.
    Finish("SaveLineButton");
    // The page was opened through the menu, so OpenTicket did not set the id.
    Id = static_cast<TicketDetailPage*>(MainFrame().Content())->ViewModel()->Id();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Equipment.size(), 1u);
}

// A cancelled and a failed deletion must both leave the page with its unsaved text. A successful
// one leaves without asking about that text and closes the open row editor.
TEST_F(TicketEditor, DeletingAsksFirstAndNothingBringsTheTicketBack)
{
    OpenPractice();
    Fill("WellNameBox", "Unsaved");
    Click("DeleteButton");
    EXPECT_EQ(AnswerDialog("Cancel"), "Are you sure you want to delete this ticket?\nThis cannot be undone!");
    Settle();
    {
        const LockedDatabase locked;
        Click("DeleteButton");
        AnswerDialog("Delete Ticket");
        EXPECT_THAT(AnswerDialog("OK"), HasText("Unable to delete\nThere was an error deleting your ticket:\n"));
        Settle();
    }
    EXPECT_EQ(TextOf("WellNameBox"), "Unsaved");

    Click("AddHoursButton");
    Click("DeleteButton");
    AnswerDialog("Delete Ticket");
    WaitForPage(Pages::Dashboard);
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Eventually([] { return !IsShown("RowForm"); }));
}

// The detour through the KPI page puts the ticket into the history before it is deleted. Going
// back afterwards must not open a page for an id that is gone.
TEST_F(TicketEditor, TheHistoryNeverShowsADeletedTicketAsABlankOne)
{
    OpenPractice();
    Click("KpiButton");
    WaitForPage(Pages::Kpi);
    Click("TicketButton");
    WaitForPage(Pages::TicketDetail);
    Settle();
    Click("DeleteButton");
    AnswerDialog("Delete Ticket");
    WaitForPage(Pages::Dashboard);
    Click("BackButton");
    Settle();
    EXPECT_FALSE(IsShown("WellNameBox"));
}

TEST_F(TicketEditor, ATicketThatASyncHasClosedMeanwhileIsNotOverwritten)
{
    OpenPractice();
    Fill("WellNameBox", "Too late");
    // Changes the status in the store behind the page's back, as a sync would. The page still
    // believes that it has a draft, so the refusal has to come when it saves.
    Await(Store().UpdateSignatureAsync(Id, [](FieldTicket& stored) { stored.Status = RemoteTicketStatus::Approved; }));
    Click("SaveButton");
    EXPECT_THAT(AnswerDialog("OK"), HasText("The ticket can no longer be edited."));
    EXPECT_EQ(Stored()->Status, RemoteTicketStatus::Approved);
}

TEST_F(TicketEditor, ARowEnteredByItsCodeIsNotLostToAWindowClosedWhileItIsStored)
{
    OpenPractice();
    Click("AddLineItemButton");
    Click("ProductSearchBox");
    Type("prf-210");
    Press(Qt::Key_Return);
    EXPECT_TRUE(Eventually([] { return TextOf("ProductCodeBox") == "PRF-210"; }));
    {
        const LockedDatabase locked;
        Click("SaveLineButton");
        // Both windows are asked to close while the row is being stored. The save then fails, and
        // the editor has to survive with the row so that a second attempt succeeds.
        Find("RowForm")->window()->close();
        MainWindow().close();
        AnswerDialog("OK");
    }
    Settle();
    Finish("SaveLineButton");
    EXPECT_EQ(Stored()->LineItems.size(), 5u);
}

TEST_F(TicketEditor, PrintShowsUnsavedValuesAndRefreshDropsThem)
{
    OpenPractice();
    InspectWhole("ticket-draft");
    Choose("DiscountTypeBox", "Percent");
    Fill("DiscountAmountBox", "50");
    // Half of 5,543.40. The printout must show this figure although the store still has the ticket
    // without a discount.
    EXPECT_EQ(TextOf("TotalText"), "$2,771.70");
    MainWindow().resize(MainWindow().minimumSize());
    Inspect(&MainWindow(), "ticket-unsaved");
    Click("PrintButton");
    EXPECT_THAT(PdfLines(PrintPreviewToPdf()).join('\n'), HasText("$2,771.70"));
    Settle();

    Click("AddLineItemButton");
    Click("RefreshButton");
    Settle();
    EXPECT_EQ(TextOf("DiscountTypeBox"), "None");
    EXPECT_FALSE(Find("SaveButton")->isEnabled());
    // The editor opened before the refresh must still work on the reloaded ticket. Its untouched
    // line adds 1.00 to the 5,543.40.
    Finish("SaveLineButton");
    EXPECT_EQ(TextOf("TotalText"), "$5,544.40");
}

TEST_F(TicketEditor, AShiftThatCannotBeStoredIsTakenBack)
{
    OpenPractice();
    // Held to the end of the test, so the store stays locked while the box is put back.
    const LockedDatabase locked;
    Click("ShiftBox");
    Settle();
    // The draft's box was checked and the click cleared it; the failed save has to check it again.
    EXPECT_TRUE(Find<QCheckBox>("ShiftBox")->isChecked());
    EXPECT_THAT(StatusMessage(), HasText("Unable to save."));
}

// A ticket that is closed to changes shows texts in place of some fields and disables others. A
// returned one can be edited again but not deleted.
TEST_F(TicketEditor, OnlyADraftOrAReturnedTicketCanBeChanged)
{
    OpenPractice("26 stages");
    EXPECT_EQ(TextOf("CompanyText"), "Horned Lark Energy Partners");
    EXPECT_EQ(TextOf("WorkDescriptionText"), "Completed 26 stages without a misrun.");
    for (const char* name : {"CompanyBox", "WorkDescriptionBox", "AddLineItemButton", "AddEmployeeButton"})
        EXPECT_FALSE(IsShown(name)) << name;
    for (const char* name :
         {"SaveButton", "DeleteButton", "DiscountTypeBox", "DiscountAmountBox", "Tier1Box", "ShiftBox"})
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    InspectWhole("ticket-approved");
    DoubleClickRow("LineItemGrid", 0);
    // A double click on a row of a closed ticket must not open an editor.
    EXPECT_THAT(App::Current().SecondaryViews.Items(), IsEmpty());

    OpenPractice("Top of cement");
    EXPECT_TRUE(IsShown("CompanyBox"));
    EXPECT_FALSE(Find("DeleteButton")->isEnabled());
    Inspect(&MainWindow(), "ticket-returned");

    OpenTicket(
        Await(Store().UpsertAsync(New<FieldTicket>(FieldTicket{.Status = RemoteTicketStatus::Pending})))->LocalId);
    InspectWhole("ticket-pending-empty");
}

// The ids 901 to 903 stand for entries missing from the lookup lists. Neither opening the ticket
// nor reloading the lists may replace them.
TEST_F(TicketEditor, ChoicesThatTheListsNoLongerHoldAreShownAndKept)
{
    const FieldTicket ticket{.TicketDate = DateTime(2031, 7, 3, 9, 30),
                             .LocationId = 901,
                             .LocationName = "Closed shop",
                             .JobTypeId = 902,
                             .JobTypeName = "Old job",
                             .CompanyId = 903,
                             .CompanyName = "Former customer"};
    OpenTicket(Await(Store().UpsertAsync(New<FieldTicket>(ticket)))->LocalId);
    // Merely focusing a field must not change it. EndDate, County and DiscountAmount were left at
    // their defaults, so a date or zero filled in by a control would show up below.
    for (const char* box : {"TicketDatePicker", "EndDatePicker", "County", "MileageBox", "DiscountAmountBox"})
        Click(box);
    Await(App::ViewModel()->GetLookupDataAsync());
    EXPECT_FALSE(Find("SaveButton")->isEnabled());
    EXPECT_EQ(Find<ChoiceBox<Ref<Company>>>("CompanyBox")->Value()->Name, "Former customer");

    // An unrelated change makes the ticket savable, so that all its fields are written back.
    Click("Tier1Box");
    Click("SaveButton");
    Settle();
    // The tuple holds references into the ticket. The temporary returned by Stored lives until the
    // comparison is done, so it must not be split into a separate statement.
    const auto values = [](const FieldTicket& t) {
        return std::tie(t.TicketDate, t.EndDate, t.LocationId, t.JobTypeName, t.CompanyId, t.County, t.DiscountAmount);
    };
    EXPECT_EQ(values(*Stored()), values(ticket));
}

} // namespace
} // namespace Velq
