/*
 * Binds the generic list page to job orders: the public members forward to the base class under
 * order-specific names, so loading, querying, suggestions and selection run there.
 */
#pragma once

#include "model/ListItems.h"
#include "viewmodels/ListPageViewModel.h"

namespace Velq {

/// The list of job orders, of which the store gives at most 100 at a time.
class OrderListPageViewModel final : public ListPageViewModel<JobOrderListItemModel>
{
public:
    OrderListPageViewModel() : ListPageViewModel("SelectedOrder") {}

    Collection& Orders() { return Items(); }
    const auto& MasterOrdersList() const { return MasterList(); }
    const Collection& OrderSuggestions() const { return Suggestions(); }

    const auto& SelectedOrder() const { return Selected(); }
    void SetSelectedOrder(Ref<JobOrderListItemModel> value) { SetSelected(std::move(value)); }

    void LoadOrders() { Load(); }
    void QueryOrders(const Text& query) { Query(query); }
    void UpdateOrderSuggestions(const Text& queryText) { UpdateSuggestions(queryText); }

private:
    // These two overrides are what this page adds: where the rows come from, and which of them a
    // term finds.
    Task<List<JobOrderListItemModel>> Read(std::optional<JobOrderQuery> filter) const override;
    bool Matches(const JobOrderListItemModel& order, const QString& term) const override;
};

} // namespace Velq
