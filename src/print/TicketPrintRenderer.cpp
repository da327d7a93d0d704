/*
 * Lays a field ticket out as a sheet of print sections. RenderTicket stores the ticket and wraps
 * its line items in view models, then calls the Render methods, which append to _sections in the
 * order of the sheet. They read _model and _lineItems, so both must be filled first. The line
 * items take their figures from the view models, while the ticket's sums come from Pricing.
 */
#include "print/TicketPrintRenderer.h"

#include "core/Format.h"
#include "model/Pricing.h"
#include "ui/theme/Icons.h"
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"

namespace Velq {
namespace {

// The sheet is the same in either theme.
constexpr QColor TextColor(0, 0, 0);
constexpr QColor DarkGray(0xA9, 0xA9, 0xA9);

constexpr PrintGrid::Length Auto = PrintGrid::Auto();
constexpr PrintGrid::Length Star = PrintGrid::Star();

PrintText Amount(const QString& text, QFont::Weight weight = QFont::Normal)
{
    // Figures stand in narrow fixed columns, so a long one is shrunk to fit its cell.
    return {.Content = text, .FontWeight = weight, .Alignment = Qt::AlignRight, .WhenTooWide = PrintText::Fit::Shrink};
}

PrintText Money(Decimal amount)
{
    return Amount(Format::Currency(amount));
}

/// The columns Product, Qty, Price, Sub, Disc and Total.
PrintGrid LineItemGrid(int rows, const QColor& rule)
{
    // Heading and line items are separate grids that line up only because they share these widths.
    // The fixed columns take 415 together, which leaves 319.4 for the product on a content width
    // of 734.4.
    return {.Columns = {Star, {70}, {80}, {90}, {85}, {90}},
            .Rows = std::vector(rows, Auto),
            .TopBorder = 1,
            .BorderBrush = rule};
}

QString CrewList(const FieldTicket& ticket)
{
    QStringList names;
    for (const auto& row : ticket.Employees) {
        // A row can lack its employee, and is then left out of the list.
        if (row->Employee)
            names += row->Employee->FullName.OrEmpty();
    }
    return names.join("; ");
}

QString EquipmentList(const FieldTicket& ticket)
{
    QStringList names;
    for (const auto& row : ticket.Equipment) {
        // Equipment without a display name is left out too, so it adds no stray comma.
        if (row->Equipment && !row->Equipment->DisplayName().IsNull())
            names += row->Equipment->DisplayName().OrEmpty();
    }
    return names.join(", ");
}

PrintStack CommentsPanel(const FieldTicket& ticket)
{
    PrintStack panel;
    const auto add = [&](const QString& heading, const QString& text) {
        // The heading is kept with its text, so a page break does not part them.
        panel.Children.emplace_back(PrintText{
            .Content = heading, .FontWeight = QFont::DemiBold, .Margin = {10, 10, 0, 0}, .KeepWithNext = true});
        panel.Children.emplace_back(PrintText{.Content = text, .Margin = {20, 0, 0, 0}});
    };
    add("Comments", ticket.WorkDescription.OrEmpty());
    // The test is on the rows, not on the names found, so a crew whose rows all lack an employee
    // still gets its heading, with nothing below it. Comments get theirs even when the description
    // is null.
    if (!ticket.Employees.empty())
        add("Crew", CrewList(ticket));
    if (!ticket.Equipment.empty())
        add("Equipment", EquipmentList(ticket));
    return panel;
}

} // namespace

// The ticket must not be null, as its line items are read at once.
void TicketPrintRenderer::RenderTicket(const Ref<FieldTicket>& ticket)
{
    _model = ticket;
    // Without this, a second call would print the previous ticket's lines as well.
    _lineItems.clear();
    for (const auto& line : ticket->LineItems)
        _lineItems.push_back(New<FieldTicketLineItemViewModel>(ticket->LocalId, line));

    // The order of these calls is the order on paper.
    RenderHeader();
    RenderBody();
    RenderLineItemHeader();
    RenderLineItems();
    RenderLineItemFooter();
    RenderSignatureSection();
}

// Like Total and DiscountAmount, this reads _model unasked and so needs a ticket to be set.
Decimal TicketPrintRenderer::SubTotal() const
{
    return Pricing::SubTotal(*_model);
}

Decimal TicketPrintRenderer::Total() const
{
    return Pricing::Total(*_model);
}

// Yields text ready to print and not a sum, because the discount's type decides how its amount is
// shown.
QString TicketPrintRenderer::DiscountAmount() const
{
    return Pricing::DiscountDisplay(_model->DiscountType, _model->DiscountAmount);
}

void TicketPrintRenderer::RenderHeader()
{
    // The logo's painter captures nothing, so it does not depend on this method's locals when it
    // is called later.
    const PrintImage logo{
        .Size = {203, 100},
        .AspectRatio = 3,
        .Paint = [](QPainter& painter, const QRectF& area) { Icons::PaintLogo(painter, area, TextColor); },
    };
    const auto title = [](const QString& text, int size, double below) {
        return PrintText{
            .Content = text, .FontSize = size, .Alignment = Qt::AlignHCenter, .Margin = {30, 0, 30, below}};
    };
    _sections.emplace_back(PrintGrid{
        .Columns = {{204}, Star},
        .Rows = {Auto, Auto},
        .Cells =
            {
                {.Row = 0, .Column = 0, .Content = logo, .RowSpan = 2},
                {0, 1, title("Field Ticket", 30, 4)},
                {1, 1, title("Keltrion, LLC", 24, 8)},
            },
    });
}

void TicketPrintRenderer::RenderBody()
{
    // Ten rows make five pairs of a label and the value below it, and the middle column is an 8
    // wide gap.
    PrintGrid grid{.Columns = {Star, {8}, Star}, .Rows = std::vector(10, Auto), .TopBorder = 1};
    // Takes the label's row, which must be even: the pair at 8 fills rows 8 and 9, the last of the
    // grid. A null value leaves its label standing over an empty cell.
    const auto add = [&](int row, int column, const QString& label, const Text& value) {
        grid.Cells.push_back(
            {row, column, PrintText{.Content = label, .FontWeight = QFont::Bold, .Margin = {0, 6, 10, 0}}});
        grid.Cells.push_back({row + 1, column, PrintText{.Content = value.OrEmpty(), .Margin = {10, 0, 10, 0}}});
    };
    add(0, 0, "Ticket Number", _model->TicketNumber);
    add(0, 2, "Shop Location", _model->LocationName);
    add(2, 0, "Ticket Date:", Format::ShortDate(_model->TicketDate));
    add(2, 2, "End Date:", Format::ShortDate(_model->EndDate));
    add(4, 0, "Company:", _model->CompanyName);
    add(4, 2, "Well Name:", _model->WellName);
    // Stands alone in its pair of rows, with the right half left empty.
    add(6, 0, "Job Type:", _model->JobTypeName);
    add(8, 0, "County:", _model->County);
    add(8, 2, "State:", _model->State);
    _sections.emplace_back(std::move(grid));
}

void TicketPrintRenderer::RenderLineItemHeader()
{
    _sections.emplace_back(
        PrintText{.Content = "Work Description", .FontSize = 20, .FontWeight = QFont::Black, .Margin = {0, 20, 0, 0}});

    PrintGrid grid = LineItemGrid(1, TextColor);
    grid.Cells.push_back({0, 0, PrintText{.Content = "Product", .FontWeight = QFont::DemiBold}});
    // Starts at 1 because Product, the one heading that is not right-aligned, already has column
    // 0.
    for (int column = 1; const char* heading : {"Qty", "Price", "Sub", "Disc", "Total"})
        grid.Cells.push_back({0, column++, Amount(heading, QFont::DemiBold)});
    _sections.emplace_back(std::move(grid));
}

void TicketPrintRenderer::RenderLineItems()
{
    for (const auto& line : _lineItems) {
        // Each line is a section of its own, which PrintHelperAlt moves to the next page whole if
        // it fits there. Row 0 holds the figures, row 1 the description and row 2 the notes.
        PrintGrid grid = LineItemGrid(3, DarkGray);
        grid.Cells = {
            {0, 0, PrintText{line->ProductCode().IsNullOrEmpty() ? "0" : line->ProductCode().OrEmpty()}},
            {0, 1, Amount(Format::Number(line->Quantity()))},
            {0, 2, Money(line->Price())},
            {0, 3, Money(line->SubTotal())},
            {0, 4, Amount(line->DiscountDisplay())},
            {0, 5, Money(line->Total())},
        };
        // Without a description or notes, the row gets no cell at all.
        if (!line->Description().IsNullOrEmpty())
            grid.Cells.push_back({1, 0, PrintText{line->Description().OrEmpty()}});
        if (!line->Notes().IsNullOrEmpty())
            grid.Cells.push_back({2, 0, PrintText{line->Notes().OrEmpty()}});
        _sections.emplace_back(std::move(grid));
    }
}

void TicketPrintRenderer::RenderLineItemFooter()
{
    // Adds up the lines before their own discounts, so that the footer can show what those took
    // off. If the lines come to 150 and SubTotal() is 140, the first row reads 150, 10 and 140.
    Decimal beforeLineDiscounts;
    for (const auto& line : _lineItems)
        beforeLineDiscounts += line->SubTotal();

    // The last three widths repeat those of LineItemGrid, which puts the sums under Sub, Disc and
    // Total. The Star column spans what Product, Qty and Price take up there.
    _sections.emplace_back(PrintGrid{
        .Columns = {Star, {90}, {85}, {90}},
        .Rows = {Auto, Auto, Auto},
        .TopBorder = 1,
        .BorderBrush = DarkGray,
        .Cells =
            {
                {0, 0, Amount("Sub-Total", QFont::Bold)},
                {0, 1, Money(beforeLineDiscounts)},
                {0, 2, Money(beforeLineDiscounts - SubTotal())},
                {0, 3, Money(SubTotal())},
                {1, 0, Amount("Discount", QFont::Bold)},
                {1, 3, Amount(DiscountAmount())},
                {2, 0, Amount("Total", QFont::Bold)},
                {2, 3, Money(Total())},
            },
    });
    // A section apart from the sums, so a long comment can run on to another page without them.
    _sections.emplace_back(CommentsPanel(*_model));
}

void TicketPrintRenderer::RenderSignatureSection()
{
    const PrintText title{
        .Content = "Coding & Signature", .FontSize = 20, .FontWeight = QFont::Bold, .Margin = {10, 10, 0, 0}};
    // The right margin can be widened, which the coding box uses to end 32 short of its column's
    // edge.
    const auto box = [](double right = 4) { return PrintBox{TextColor, 2, {4, 4, right, 4}}; };
    // Captions stand in the row below their box. The coding box spans rows 1 to 3, so its caption
    // shares row 4 with those of the two name boxes.
    const auto caption = [](const QString& text) {
        return PrintText{.Content = text, .FontSize = 10, .Italic = true, .Margin = {8, 0, 8, 8}};
    };
    // The boxes are for a pen: a signature taken on the device is not printed.
    _sections.emplace_back(PrintGrid{
        .Columns = {Star, Star, PrintGrid::Star(2), {8}},
        .Rows = {Auto, {120}, Auto, {40}, Auto},
        .TopBorder = 1,
        .Cells =
            {
                {.Row = 0, .Column = 0, .Content = title, .ColumnSpan = 3},
                {.Row = 1, .Column = 0, .Content = box(), .ColumnSpan = 2},
                {.Row = 2, .Column = 0, .Content = caption("Signature"), .ColumnSpan = 2},
                {3, 0, box()},
                {3, 1, box()},
                {.Row = 1, .Column = 2, .Content = box(32), .RowSpan = 3},
                {4, 0, caption("First Name")},
                {4, 1, caption("Last Name")},
                {4, 2, caption("Coding")},
            },
    });
}

} // namespace Velq
