/*
 * Supplies what the generic list page needs for tickets: reading them with an optional filter,
 * matching a term against the well name or work description, and sorting by descending date.
 */
#include "viewmodels/tickets/TicketListPageViewModel.h"

#include "services/App.h"

namespace Velq {

Task<List<FieldTicketListItemModel>> TicketListPageViewModel::Read(std::optional<FieldTicketQuery> filter) const
{
    return App::Repository().Tickets().GetFieldTicketListAsync(std::move(filter));
}

bool TicketListPageViewModel::Matches(const FieldTicketListItemModel& ticket, const QString& term) const
{
    return ticket.WellName.Contains(term) || ticket.WorkDescription.Contains(term);
}

void TicketListPageViewModel::SortLoaded()
{
    DataGridHelper::Sort(Tickets(), "TicketDate", false);
}

} // namespace Velq
