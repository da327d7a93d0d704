/*
 * Reads job orders from the repository and decides which ones a search term finds: one match in
 * contact, company or description is enough.
 */
#include "viewmodels/orders/OrderListPageViewModel.h"

#include "services/App.h"

namespace Velq {

Task<List<JobOrderListItemModel>> OrderListPageViewModel::Read(std::optional<JobOrderQuery> filter) const
{
    return App::Repository().Orders().GetJobOrderListAsync(std::move(filter));
}

bool OrderListPageViewModel::Matches(const JobOrderListItemModel& order, const QString& term) const
{
    return order.ContactName.Contains(term) || order.CompanyName.Contains(term) || order.Description.Contains(term);
}

} // namespace Velq
