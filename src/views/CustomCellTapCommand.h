#pragma once

#include "model/ListItems.h"
#include "services/App.h"
#include "ui/grid/DataGridCommand.h"

namespace Velq {

/// For a grid of job orders: a tap in the column headed "Ticket" starts a ticket from that row's order.
class CustomCellTapCommand final : public DataGridCommand
{
public:
    CustomCellTapCommand() : DataGridCommand(CommandId::CellTap) {}

    void Execute(const std::any& parameter) override
    {
        const auto* cell = std::any_cast<DataGridCellInfo>(&parameter);
        if (!cell || cell->ColumnHeader != "Ticket")
            return;
        if (const auto* order = std::any_cast<Ref<JobOrderListItemModel>>(&cell->Item))
            App::NavigateTo(Pages::TicketDetail, (*order)->LocalId);
    }
};

} // namespace Velq
