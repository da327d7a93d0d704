/*
 * Opens the ticket list through the menu and checks which tickets it shows, in which order, and
 * how one is opened from it. The tests read the grid's number column through Numbers, which waits
 * for loading to end. Expected rows come from the practice data, so the ticket numbers here depend
 * on it.
 */
#include "harness/AppTest.h"

namespace Velq {
namespace {

using namespace Testing;

class TicketList : public AppTest
{
protected:
    void SetUp() override
    {
        StartInTheField();
        Click("TicketListMenuItem");
        WaitForPage(Pages::TicketList);
    }

    // Filters, searches and sorting may still be at work after the input returns, so the page has
    // to settle before the cells are read.
    static QStringList Numbers()
    {
        Settle();
        return CellsOf("TicketGrid", "Ticket #");
    }
};

TEST_F(TicketList, LoadsNewestFirstAndFiltersSearchesAndSorts)
{
    const QStringList all = Numbers();
    EXPECT_EQ(all.mid(0, 4), (QStringList{"12-10458", "12-10457", "12-10455", "12-10456"}));
    Inspect(&MainWindow(), "tickets");
    Choose("DivisionFilter", "-None-");
    EXPECT_EQ(Numbers().mid(0, 4), (QStringList{"12-10458", "12-10457", "12-10456", "12-10455"}));

    Choose("DivisionFilter", "Pipe Recovery");
    EXPECT_EQ(Numbers(), (QStringList{"12-10455", "12-10451"}));
    // The line break submits the search. Case matters: the lower-case word finds nothing, while
    // the capitalised one finds 12-10451.
    Fill("searchBox", "greasewood\n");
    EXPECT_EQ(Numbers(), QStringList());
    Inspect(&MainWindow(), "tickets-none");
    Fill("searchBox", "Greasewood\n");
    EXPECT_EQ(Numbers(), QStringList{"12-10451"});

    Click("RefreshButton");
    // Refreshing drops both the filter and the search and restores the first order, not just the
    // same rows.
    EXPECT_EQ(Numbers(), all);
    // Sorts by each column in turn; the empty status message below shows that none of them
    // reported an error.
    for (const auto& column : Find<DataGridBase>("TicketGrid")->Columns())
        ClickHeader("TicketGrid", column.Header);
    ClickHeader("TicketGrid", "Well");
    EXPECT_EQ(Numbers().first(), "12-10456");
    EXPECT_EQ(StatusMessage(), "");

    // Without a line break the text only brings up suggestions, from which the keys pick the
    // first.
    Fill("searchBox", "SWD Caliper");
    Inspect(&MainWindow(), "tickets-suggesting");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Numbers(), QStringList{"12-10449"});
}

TEST_F(TicketList, EveryGestureButEnterOpensTheSelectedTicket)
{
    const auto tickets = Await(App::Repository().Tickets().GetAsync());
    Guid opened;
    // Declared after opened, so it is destroyed first and ends the connection before the variable
    // it writes to is gone.
    const QObject watcher;
    QObject::connect(&MainFrame(), &Frame::Navigating, &watcher,
                     [&](const NavigationEventArgs& e) { opened = e.ParameterAs<Guid>(); });

    EXPECT_FALSE(Find("CommandBarEditButton")->isEnabled());
    ClickRow("TicketGrid", 0);
    // Enter on a selected row must stay on the list, unlike the gestures below.
    Press(Qt::Key_Return);
    ASSERT_EQ(MainFrame().CurrentSourcePageType(), Pages::TicketList);

    const std::pair<Transition, std::function<void(int row)>> gestures[] = {
        {Transition::Default, [](int row) { DoubleClickRow("TicketGrid", row); }},
        {Transition::Default, [](int row) { ClickRow("TicketGrid", row), Press(Qt::Key_Space); }},
        {Transition::Default, [](int row) { ClickRow("TicketGrid", row), Click("CommandBarEditButton"); }},
        {Transition::DrillIn, [](int row) { ClickRowMenu("TicketGrid", row, "ViewDetailsItem"); }},
    };
    for (int row = 0; const auto& [transition, gesture] : gestures) {
        // The row is raised before use, so the gestures get rows 1 to 4. With a different ticket
        // each time, an id left over from the previous round cannot pass.
        const Text number = Numbers().at(++row);
        gesture(row);
        WaitForPage(Pages::TicketDetail);
        // Checked before going back, because that navigation overwrites opened with its own
        // parameter.
        EXPECT_EQ(opened, (*std::ranges::find(tickets, number, &FieldTicket::TicketNumber))->LocalId);
        EXPECT_EQ(MainFrame().LastTransition(), transition);
        Click("BackButton");
        WaitForPage(Pages::TicketList);
    }
}

} // namespace
} // namespace Velq
