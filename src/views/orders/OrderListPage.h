#pragma once

#include "viewmodels/orders/OrderListPageViewModel.h"
#include "views/ListPage.h"

namespace Velq {

/// The job orders on the device, to be read or turned into a ticket.
class OrderListPage : public ListPage<OrderListPageViewModel, JobOrderListItemModel>
{
public:
    OrderListPage();

private:
    void CreateTicketButton_Click();
    void MenuFlyoutCreateTicket_Click();
};

} // namespace Velq
