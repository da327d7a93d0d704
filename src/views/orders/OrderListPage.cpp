/*
 * Describes the list of job orders to ListPage through its constructor options, then adds the
 * commands that act on a row. The command button and the menu item for a ticket both open the
 * ticket page for the selection and differ in the transition alone.
 */
#include "views/orders/OrderListPage.h"

#include "views/ListGrids.h"

namespace Velq {
namespace {

Suggestion OrderSummary(const Ref<JobOrderListItemModel>& order)
{
    // Choosing it searches for what is put into the box, and the store does not search by order number.
    const Text& searchable = order->LocationName.IsNullOrEmpty() ? order->CompanyName : order->LocationName;
    // An order with a location puts that into the box, and one without falls back to its company.
    // The title is the company either way, so the two texts can differ.
    return {.BoxText = searchable.OrEmpty(),
            .Title = order->CompanyName.OrEmpty(),
            .Detail = Dotted({order->ContactName, order->LocationName}),
            .Trailing = QString::number(order->ServerId)};
}

} // namespace

OrderListPage::OrderListPage()
    : ListPage({
          .Title = "Job Orders",
          .EmptyText = "No job orders found.",
          .GridName = "OrderGrid",
          .Columns = OrderColumnsWithStatus(),
          .SearchBoxName = "OrderSearchBox",
          .SearchHint = "Customer, contact, location or job",
          .SummaryTemplate = OrderSummary,
          .DetailPage = Pages::OrderDetail,
          .IsOpeningKey = IsSpaceOrEnter,
      })
{
    // EditButton_Click is inherited, since this class declares handlers just for the ticket
    // commands.
    OnClick(AddRowCommand("EditButton", "View details", "visibility", ButtonKind::Normal),
            &OrderListPage::EditButton_Click);
    OnClick(AddRowCommand("CreateTicketButton", "Create ticket", "add_circle", ButtonKind::Primary),
            &OrderListPage::CreateTicketButton_Click);
    OnClick(Grid()->AddMenuItem("CreateTicketItem", "Create ticket", "add_circle"),
            &OrderListPage::MenuFlyoutCreateTicket_Click);
}

void OrderListPage::CreateTicketButton_Click()
{
    OpenSelected(Pages::TicketDetail);
}

void OrderListPage::MenuFlyoutCreateTicket_Click()
{
    OpenSelected(Pages::TicketDetail, Transition::DrillIn);
}

} // namespace Velq
