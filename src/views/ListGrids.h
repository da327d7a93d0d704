#pragma once

#include "model/ListItems.h"
#include "ui/grid/DataGrid.h"

// What the dashboard's grids and the two lists have in common.

namespace Velq {

using OrderGrid = DataGrid<JobOrderListItemModel>;
using TicketGrid = DataGrid<FieldTicketListItemModel>;

std::vector<OrderGrid::Column> OrderColumns();
/// The same, and the status, for a list whose orders are not all open.
std::vector<OrderGrid::Column> OrderColumnsWithStatus();
std::vector<TicketGrid::Column> TicketColumns();

constexpr bool IsSpaceOrEnter(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return;
}

} // namespace Velq
