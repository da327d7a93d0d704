/*
 * Drives the order list and the detail page through their controls and compares what they show
 * with known orders in the store. The fixture opens the list first, so a test begins with the grid
 * on screen and finds a row by its order number. Raw SQL changes the store without telling the
 * pages, which is how the tests see what a refresh reads again. New tickets are checked through
 * the repository, since a page that opens does not prove that a row was stored.
 */
#include "harness/AppTest.h"
#include "store/Schema.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {
namespace {

using namespace Testing;

class Orders : public AppTest
{
protected:
    void SetUp() override
    {
        StartInTheField();
        Click("OrderListMenuItem");
        WaitForPage(Pages::OrderList);
    }

    // Settles first, so that a filter, sort or key press made just before has reached the grid
    // when its cells are read.
    static QStringList Numbers()
    {
        Settle();
        return CellsOf("OrderGrid", "Order #");
    }

    // Looked up anew for each use because sorting and filters move the rows. An order that the
    // grid does not show gives -1, which is no row to click.
    static int RowOf(const char* number) { return int(Numbers().indexOf(number)); }

    void OpenDetails(const char* number)
    {
        DoubleClickRow("OrderGrid", RowOf(number));
        WaitForPage(Pages::OrderDetail);
    }

    // The temporary Database lasts for this one statement. A page that already shows the old rows
    // has to be refreshed before a test can expect the change.
    static void Execute(const char* sql) { Database(Schema::DatabasePath()).Execute(sql); }
    // Reads the store anew on each call. Callers take back() for the ticket just made, so they
    // depend on the newest one coming last.
    static List<FieldTicket> Tickets() { return Await(App::Repository().Tickets().GetAsync()); }
};

TEST_F(Orders, FiltersAndSearchCombineUntilASyncReloadsTheList)
{
    // Kept from before the first filter, as the list that the reload at the end has to bring back.
    const QStringList all = Numbers();
    Inspect(&MainWindow(), "orders");
    Choose("LocationFilter", "Pecos");
    EXPECT_EQ(Numbers(), (QStringList{"JO-24106", "JO-24110", "JO-24112"}));
    Choose("DivisionFilter", "Pump Down");
    EXPECT_EQ(Numbers(), QStringList{"JO-24112"});

    // Case and outer blanks do not count in a search. The result is empty because the only match
    // in Pecos, JO-24110, is not a Pump Down order; the filters and the search must all agree.
    Fill("searchBox", " CALIPER \n");
    EXPECT_EQ(Numbers(), QStringList());
    // Takes away the division filter alone. Location and search text stay in force, so JO-24110
    // appears and not all three Pecos orders.
    Choose("DivisionFilter", "-None-");
    EXPECT_EQ(Numbers(), QStringList{"JO-24110"});
    Choose("JobTypeFilter", "Casing Inspection");
    Choose("CompanyFilter", "Tres Norias Disposal");
    EXPECT_EQ(Numbers(), QStringList{"JO-24110"});

    Await(App::ViewModel()->GetLookupDataAsync());
    EXPECT_EQ(Numbers(), all);
    // Joining the four texts demands that each of them is empty. The search box is the exception:
    // it keeps its text, blanks included, although the list no longer follows it.
    EXPECT_EQ(TextOf("DivisionFilter") + TextOf("JobTypeFilter") + TextOf("LocationFilter") + TextOf("CompanyFilter"),
              "");
    EXPECT_EQ(TextOf("searchBox"), " CALIPER ");
}

TEST_F(Orders, AChosenSuggestionFindsItsOrderAlsoInANarrowWindow)
{
    Fill("searchBox", "Sour Plug");
    Inspect(&MainWindow(), "orders-suggesting");
    // Down moves from the box into the suggestions and Return takes the one reached, so the list
    // shrinks to its order and the suggestions close.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Numbers(), QStringList{"JO-24112"});
    EXPECT_FALSE(IsShown("SuggestionList"));

    // Selects the single hit, so that the last check can show that a new search drops the
    // selection: EditButton must end up disabled.
    ClickRow("OrderGrid", 0);
    MainWindow().resize(1024, 600);
    Click("searchButton");
    Fill("searchBox", "");
    Press(Qt::Key_Return);
    // An empty search lists everything again. More than ten rows is enough to tell that from the
    // one hit before.
    EXPECT_GT(Numbers().size(), 10);
    EXPECT_FALSE(Find("EditButton")->isEnabled());
}

TEST_F(Orders, HeadersSortAndEachGestureOpensTheSelectedOrder)
{
    // Sorts by each column in turn. A column that cannot be sorted would leave a message, which
    // the status check below would catch.
    for (const auto& column : Find<DataGridBase>("OrderGrid")->Columns())
        ClickHeader("OrderGrid", column.Header);
    ClickHeader("OrderGrid", "Order #");
    // The second click on the same header turns the order to descending, hence greater() in the
    // check.
    ClickHeader("OrderGrid", "Order #");
    EXPECT_TRUE(std::ranges::is_sorted(Numbers(), std::greater()));
    EXPECT_EQ(StatusMessage(), "");

    // Nothing from here to RefreshButton may leave the list. Return comes with no row clicked
    // since the sort, and the menu is asked for on row -1, which is no order; both buttons end
    // disabled although row 0 was clicked in between.
    Press(Qt::Key_Return);
    ClickRow("OrderGrid", 0);
    ClickRowMenu("OrderGrid", -1, "CreateTicketItem");
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::OrderList);
    EXPECT_FALSE(Find("EditButton")->isEnabled() || Find("CreateTicketButton")->isEnabled());
    Click("RefreshButton");

    // Pairs each way of opening an order with the transition it must use; only the row's menu
    // drills in. The comma operator fits two actions into one lambda, the row click first because
    // the key or button acts on the selected row.
    const std::pair<Transition, std::function<void(int row)>> gestures[] = {
        {Transition::Default, [](int row) { DoubleClickRow("OrderGrid", row); }},
        {Transition::Default, [](int row) { ClickRow("OrderGrid", row), Press(Qt::Key_Space); }},
        {Transition::Default, [](int row) { ClickRow("OrderGrid", row), Press(Qt::Key_Return); }},
        {Transition::Default, [](int row) { ClickRow("OrderGrid", row), Click("EditButton"); }},
        {Transition::DrillIn, [](int row) { ClickRowMenu("OrderGrid", row, "ViewDetailsItem"); }},
    };
    for (int row = 0; const auto& [transition, gesture] : gestures) {
        // Read before the gesture, while the grid is still on screen. The increment comes first,
        // so the five gestures use rows 1 to 5 and each opens a different order; a page that kept
        // showing the previous one would fail on the title.
        const QString number = Numbers().at(++row);
        gesture(row);
        WaitForPage(Pages::OrderDetail);
        EXPECT_EQ(TextOf("TitleText"), "Job Order " + number);
        EXPECT_EQ(MainFrame().LastTransition(), transition);
        Click("ReturnButton");
        WaitForPage(Pages::OrderList);
    }
}

TEST_F(Orders, DetailsShowEverySectionAndRefreshFollowsTheStore)
{
    OpenDetails("JO-24102");
    // The end date is computed because the stored orders move with the calendar. Four days ahead
    // agrees with a length of 5 when today counts as the first day.
    const std::pair<const char*, QString> facts[] = {
        {"OrderId", "102"},
        {"OrderStatus", "Open"},
        {"CompanyName", "Antelope Draw Resources"},
        {"ContactPhone", "(432) 555-0121"},
        {"Tier1", "True"},
        {"SWD", "False"},
        {"EndDate", QDate::currentDate().addDays(4).toString("M/d/yyyy")},
        {"Days", "5"},
        {"AssignedTo", "Marisol Quintero"},
        {"ShopName", "Midland"},
        {"TypeName", "Pump Down Plug and Perf"},
        {"SpecValue", "28"},
    };
    for (const auto& [name, text] : facts)
        EXPECT_EQ(TextOf(name), text) << name;
    EXPECT_EQ(CellsOf("CrewGrid", "Role"), (QStringList{"Engineer", "Operator", "Engineer", "Operator"}));
    EXPECT_EQ(CellsOf("EquipmentGrid", "Unit").at(0), "T-112 - Electric drive, greaseless line");
    EXPECT_EQ(CellsOf("LineItemGrid", "Price").at(2), "$625.00");
    // The same row's price times 27: 27 x 625.00 = 16,875.00. The thousands separator belongs to
    // the expected text.
    EXPECT_EQ(CellsOf("LineItemGrid", "Total").at(2), "$16,875.00");
    EXPECT_FALSE(IsShown("OrderLoadingProgressRing"));
    Inspect(&MainWindow(), "order");
    ClickRow("LineItemGrid", 3);
    Inspect(&MainWindow(), "order-lower");

    // Without a WHERE this changes every order, the open one included. The stored number 5 must
    // come out as InProgress, and NULL as empty text instead of the old comment.
    Execute("UPDATE JobOrder SET Status = 5, Comment = NULL");
    Execute("DELETE FROM JobOrderEmployee");
    Click("RefreshButton");
    Settle();
    EXPECT_EQ(TextOf("OrderStatus"), "InProgress");
    EXPECT_EQ(TextOf("Comment"), "");
    EXPECT_EQ(CellsOf("CrewGrid", "Role"), QStringList());
    // A refresh that added to the old lines instead of replacing them would show more than three
    // here.
    EXPECT_EQ(FindAll("SpecValue").size(), 3);
}

TEST_F(Orders, APhoneShowsCompactLinesWithThePriceOfTheProductsThatExist)
{
    // Set before the page is opened, so that the page is built under it, and held until the test
    // ends.
    const ScopedVariable phone("QT_QUICK_CONTROLS_MOBILE", "1");
    Execute("DELETE FROM Product WHERE ProductCode = 'PMP-500'");
    OpenDetails("JO-24102");
    // The line of the deleted product stays in the list with an empty price. Positions therefore
    // do not shift, and index 2 still has its $625.00.
    EXPECT_EQ(TextOf(FindAll("ProductPrice").at(0)), "");
    EXPECT_EQ(TextOf(FindAll("ProductPrice").at(2)), "$625.00");
}

TEST_F(Orders, AnOrderThatIsGoneOrUnreadableSaysSoAndLeavesTheWayBack)
{
    OpenDetails("JO-24102");
    Execute("DELETE FROM JobOrder WHERE ServerId = 102");
    Click("RefreshButton");
    EXPECT_THAT(TextOf("OrderNotice"), HasText("no longer stored"));
    EXPECT_FALSE(IsShown("OrderContent") || IsShown("OrderLoadingProgressRing"));
    // With no order loaded this click must lead nowhere: ReturnButton is expected on the same page
    // right after it.
    Click("CreateTicketButton");
    Inspect(&MainWindow(), "order-gone");
    Click("ReturnButton");
    WaitForPage(Pages::OrderList);

    // The list has already loaded its rows, so JO-24101 can still be double-clicked; only the
    // detail page's own read meets the missing table.
    Execute("DROP TABLE JobOrder");
    OpenDetails("JO-24101");
    EXPECT_THAT(TextOf("OrderNotice"), HasText("could not be read"));
    EXPECT_THAT(StatusMessage(), HasText("no such table"));
    EXPECT_FALSE(IsShown("OrderLoadingProgressRing"));

    // Clears the message of the detail page. The same words found after the return must then come
    // from the list, whose own read fails too.
    Click("CloseStatusButton");
    Click("ReturnButton");
    WaitForPage(Pages::OrderList);
    EXPECT_THAT(StatusMessage(), HasText("no such table"));
    EXPECT_FALSE(IsShown("LoadingBar"));
}

TEST_F(Orders, ATicketMadeFromTheDetailsHasTheOrdersValuesAndBackMakesNoSecond)
{
    // Counted first, so that the last check can demand exactly one more ticket, whatever the store
    // held at the start.
    const std::size_t before = Tickets().size();
    OpenDetails("JO-24103");
    Click("CreateTicketButton");
    WaitForPage(Pages::TicketDetail);

    const Ref<FieldTicket> ticket = Tickets().back();
    EXPECT_EQ(ticket->JobOrderId, 103);
    EXPECT_EQ(ticket->Status, RemoteTicketStatus::Draft);
    EXPECT_EQ(ticket->WellName, "North Caliche Unit 118W");
    EXPECT_EQ(ticket->CompanyId, 4);
    EXPECT_EQ(ticket->LocationId, 2);
    EXPECT_EQ(ticket->TicketDate.Date(), DateTime::Today().AddDays(1));

    Open(Pages::Dashboard);
    // Going back passes the ticket page again before it reaches the order. That page was first
    // opened by making a ticket, so coming back must show the stored one and not make another.
    for (const PageId page : {Pages::TicketDetail, Pages::OrderDetail}) {
        Click("BackButton");
        WaitForPage(page);
    }
    EXPECT_EQ(Tickets().size(), before + 1);
}

TEST_F(Orders, TheListsButtonAndMenuEachMakeATicket)
{
    ClickRow("OrderGrid", RowOf("JO-24104"));
    Click("CreateTicketButton");
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(Tickets().back()->JobOrderId, 104);

    // The first ticket left the list page, so it is opened again for the menu. The menu acts on
    // the row it was opened on, with no click on the row before it.
    Open(Pages::OrderList);
    ClickRowMenu("OrderGrid", RowOf("JO-24105"), "CreateTicketItem");
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(MainFrame().LastTransition(), Transition::DrillIn);
    EXPECT_EQ(Tickets().back()->JobOrderId, 105);
}

} // namespace
} // namespace Velq
