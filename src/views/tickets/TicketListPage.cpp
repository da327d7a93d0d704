/*
 * Configures the generic list page for field tickets with one record of options: columns, search
 * texts, row summary and the page a ticket opens in. Searching and opening are left to the base
 * class.
 */
#include "views/tickets/TicketListPage.h"

#include "core/Format.h"
#include "views/ListGrids.h"

namespace Velq {
namespace {

Suggestion TicketSummary(const Ref<FieldTicketListItemModel>& ticket)
{
    // A ticket without a number gives an empty text in both places that show it.
    return {.BoxText = ticket->TicketNumber.OrEmpty(),
            .Title = Dotted({ticket->WellName, ticket->CompanyName}),
            .Detail = Dotted({Format::General(ticket->TicketDate), ticket->WorkDescription}),
            .Trailing = ticket->TicketNumber.OrEmpty()};
}

} // namespace

TicketListPage::TicketListPage()
    : ListPage({
          .Title = "Field Tickets",
          .EmptyText = "No field tickets found. The search is case-sensitive.",
          .GridName = "TicketGrid",
          .Columns = TicketColumns(),
          .SearchBoxName = "TicketSearchBox",
          .SearchHint = "Number, customer, well or work",
          .SummaryTemplate = TicketSummary,
          .DetailPage = Pages::TicketDetail,
          .IsOpeningKey = [](int key) { return key == Qt::Key_Space; },
      })
{
    // The click handler is inherited; this class declares none of its own.
    OnClick(AddRowCommand("CommandBarEditButton", "Open ticket", "edit", ButtonKind::Primary),
            &TicketListPage::EditButton_Click);
}

} // namespace Velq
