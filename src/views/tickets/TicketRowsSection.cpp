/*
 * Builds the four cards that list a ticket's hours, crew, equipment and priced lines. Three are
 * data grids and share one helper for their set-up; the crew is a repeater of row widgets with a
 * heading and empty text of its own. Each card binds its rows to a collection of the ticket, so
 * they follow when the page hands over another one. The grids and the crew rows receive the same
 * edit command.
 */
#include "views/tickets/TicketRowsSection.h"

#include "ui/controls/ItemsRepeater.h"
#include "ui/grid/DataGridParts.h"
#include "views/tickets/CrewRow.h"

namespace Velq {
namespace {

using Ticket = TicketViewModel;
using Hours = FieldTicketHours;
using Unit = FieldTicketEquipmentDisplayViewModel;
using Member = FieldTicketEmployeeDisplayViewModel;
using Line = FieldTicketLineItemDisplayViewModel;

DataGridColumn Figures(const QString& header, int width)
{
    return {.Header = header, .Width = width, .Alignment = Qt::AlignRight};
}

// Copies the counts in row order and keeps a missing one apart from zero: rows with 4, none and 2
// give {4, nullopt, 2}.
std::vector<std::optional<int>> CrewCounts(Ticket& ticket)
{
    std::vector<std::optional<int>> counts;
    for (const auto& row : ticket.Hours())
        counts.push_back(row->Employees);
    return counts;
}

} // namespace

TicketRowsSection::TicketRowsSection(Ref<DataGridCommand> editRowCommand) : _editRowCommand(std::move(editRowCommand))
{
    // The cards use the edit command and the add buttons, which are all initialised before this
    // body runs.
    setLayout(Column({
        HoursCard(),
        Panel(CrewCard(), "EmployeePanel"),
        Panel(EquipmentCard(), "EquipmentPanel"),
        LineItemsCard(),
    }));
}

QWidget* TicketRowsSection::RowsCard(const QString& title, const LayoutItem& rows, Button* add)
{
    QWidget* card = Card(title, rows, add);
    // Rows can be added in edit mode only, so the button is hidden otherwise.
    _bind.Visible(add, &Ticket::EditMode);
    return card;
}

QWidget* TicketRowsSection::GridCard(DataGridBase* grid, const QString& emptyText, Button* add)
{
    grid->FitToRows();
    grid->SetEmptyText(emptyText);
    grid->AddCommand(_editRowCommand);
    // The card is headed with the grid's accessible name, so the title is not passed separately.
    return RowsCard(grid->accessibleName(), grid, add);
}

QWidget* TicketRowsSection::HoursCard()
{
    auto* grid = DataGrid<Hours>::Make(
        "HoursGrid", "Hours",
        {
            {{"Departure"}, [](const Hours& row) { return Format::General(row.Departure); }},
            {{"Arrival"}, [](const Hours& row) { return Format::General(row.Arrival); }},
            {Figures("Crew", 96), [](const Hours& row) { return QString::number(row.Employees.value_or(0)); }},
        });
    _bind.Items(grid, &Ticket::Hours);
    // The rows are plain records, which cannot say that a tick changed their count.
    _bind.OneWay(CrewCounts, [grid](const auto&) { grid->viewport()->update(); });
    return GridCard(grid, "No hours on this ticket.", AddHoursButton);
}

QWidget* TicketRowsSection::CrewCard()
{
    // Runs when a row is made, not here, because ViewModel() needs a ticket. SetViewModel() stores
    // the ticket before it sets the binding source, so it is there by the time the rows are
    // filled.
    auto* list = Make<ItemsRepeater<Ref<Member>>>("EmployeeListView", Column({}, 0), [this](const Ref<Member>& member) {
        return Make<CrewRow>("CrewRow", member, _editRowCommand, ViewModel().EditMode());
    });
    // The repeater is not a data grid and does not go through GridCard(), so this label stands in
    // for the empty text. It is as high as one grid row and shown just while the crew is empty.
    auto* nobody = Label("No crew on this ticket.", TextStyle::Body, Tone::Muted)->Aligned(Qt::AlignCenter);
    nobody->setFixedHeight(GridRowHeight);
    QWidget* card = RowsCard("Crew", Column({CrewRow::Heading(), list, nobody}, 0), AddEmployeeButton);

    _bind.Items(list, &Ticket::Employees);
    _bind.Visible(nobody, [](Ticket& ticket) { return ticket.Employees().IsEmpty(); });
    return card;
}

QWidget* TicketRowsSection::EquipmentCard()
{
    auto* grid = DataGrid<Unit>::Make("EquipmentGrid", "Equipment",
                                      {
                                          {{.Header = "Category", .Width = 216}, &Unit::CategoryName},
                                          {{"Unit"}, &Unit::ItemName},
                                          {{"Description"}, &Unit::Description},
                                      });
    _bind.Items(grid, &Ticket::Equipments);
    return GridCard(grid, "No equipment on this ticket.", AddEquipmentButton);
}

QWidget* TicketRowsSection::LineItemsCard()
{
    // Values shown as they are name their getter directly; a lambda is used where a column needs
    // number formatting, a tone or a text style.
    auto* grid = DataGrid<Line>::Make(
        "LineItemGrid", "Line items",
        {
            {{.Header = "Code", .Width = 96}, &Line::ProductCode},
            {{.Header = "Description", .Share = 2}, &Line::Description},
            {{"Notes"}, [](const Line& line) { return Cell(line.Notes().OrEmpty(), Tone::Muted); }},
            {Figures("Qty", 80), [](const Line& line) { return Format::Plain(line.Quantity()); }},
            {Figures("Price", 104), [](const Line& line) { return Format::Currency(line.Price()); }},
            {Figures("Discount", 104), &Line::DiscountDisplay},
            {Figures("Total", 120),
             [](const Line& line) { return Cell(Format::Currency(line.Total()), Tone::Text, TextStyle::Strong); }},
        });
    _bind.Items(grid, &Ticket::LineItems);
    return GridCard(grid, "No line items on this ticket.", AddLineItemButton);
}

} // namespace Velq
