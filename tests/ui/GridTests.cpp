/*
 * Drives a DataGrid bound to an observable collection through clicks, keys and changes to the
 * collection, and reads the outcome from the cells shown. The collection is the single source of
 * order and content: a header click is only announced by the grid, the fixture's handler sorts the
 * collection, and the grid follows it.
 */
#include "KitTest.h"
#include "model/ListItems.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridHelper.h"

namespace Velq {
namespace {

using namespace Testing;
using Ticket = FieldTicketListItemModel;

class Grid : public KitTest
{
protected:
    Grid()
    {
        Show(grid);
        grid->SetItems(&rows);
        QObject::connect(grid, &DataGridBase::Sorting, grid,
                         [this](int column) { DataGridHelper::Sort(*grid, column, rows); });
    }

    void Add(const QString& number, const Text& well)
    {
        rows.Add(New<Ticket>(Ticket{.TicketNumber = number, .WellName = well}));
    }
    QString Numbers() const { return CellsOf(grid, "Number").join(""); }

    ObservableCollection<Ref<Ticket>> rows;
    DataGrid<Ticket>* grid = DataGrid<Ticket>::Make(
        "Grid", "Tickets", {{{"Number", "TicketNumber"}, &Ticket::TicketNumber}, {{"WellName"}, &Ticket::WellName}});
};

TEST_F(Grid, SortsStablyByCultureWithAbsentValuesFirst)
{
    Add("1", "Bravo");
    Add("2", nullptr);
    Add("3", "alpha");
    Add("4", "Bravo");

    // The first click gives the absent value, then alpha, then both Bravos as 1 and 4. The second
    // reverses the values but not the equal rows, hence 1432 and not 4132. After a sort by Number,
    // WellName starts ascending again.
    const std::pair<const char*, const char*> clicks[] = {
        {"WellName", "2314"}, {"WellName", "1432"}, {"Number", "1234"}, {"WellName", "2314"}};
    for (const auto& [header, order] : clicks) {
        ClickHeader(grid, header);
        EXPECT_EQ(Numbers(), order);
    }
    EXPECT_FALSE(grid->Columns()[0].SortDirection);
    EXPECT_THROW(DataGridHelper::Sort(rows, "Nothing", true), ArgumentError);
}

TEST_F(Grid, FollowsEveryKindOfChangeAndTakesManyAppendsInOneStep)
{
    Add("a", "");
    Add("b", "");
    Add("c", "");
    grid->SetValue(rows[0]);
    // Removing the selected row must also clear the grid's value, or it would refer to a row no
    // longer listed.
    rows.RemoveAt(0);
    EXPECT_EQ(grid->Value(), nullptr);
    rows.Insert(1, New<Ticket>(Ticket{.TicketNumber = "x"}));
    Add("d", "");
    // The rows go from bc to bxc to bxcd to bxcy. The replacement hits the row appended just
    // before it, so an append still waiting to be shown must neither be lost nor appear twice.
    rows.Replace(3, New<Ticket>(Ticket{.TicketNumber = "y"}));
    EXPECT_EQ(Numbers(), "bxcy");

    int insertions = 0;
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, grid, [&] { ++insertions; });
    for (int count = 0; count < 20'000; ++count)
        Add("n", "");
    // Appends may reach the model later, gathered into one insertion, so the count is awaited: 4 +
    // 20,000 rows.
    ASSERT_TRUE(Eventually([&] { return grid->model()->rowCount() == 20'004; }));
    EXPECT_EQ(insertions, 1);
}

TEST_F(Grid, AnEditCommandGetsTheRowOnDoubleClickAndEnter)
{
    struct Recorder : ICommand
    {
        bool CanExecute(const std::any&) const override { return true; }
        void Execute(const std::any& item) override
        {
            // The cast throws unless the command is handed exactly a Ref<Ticket>.
            Seen += std::any_cast<Ref<Ticket>>(item)->TicketNumber.OrEmpty();
        }
        QString Seen;
    };
    const auto recorder = New<Recorder>();
    const auto command = New<DataGridEditCommand>();
    command->StartEditCommand = recorder;
    grid->AddCommand(command);
    Add("a", "");
    Add("b", "");

    DoubleClickRow(grid, 0);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(recorder->Seen, "ab");
}

} // namespace
} // namespace Velq
