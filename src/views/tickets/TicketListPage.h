#pragma once

#include "viewmodels/tickets/TicketListPageViewModel.h"
#include "views/ListPage.h"

namespace Velq {

/// Every field ticket on the device, newest first.
class TicketListPage : public ListPage<TicketListPageViewModel, FieldTicketListItemModel>
{
public:
    TicketListPage();
};

} // namespace Velq
