/*
 * Builds the bindable collections of one job order from its model rows, either from an order at
 * hand or after reading it from the repository by its GUID. The constructor fills them once, so
 * rows added to the model later do not appear by themselves.
 */
#include "viewmodels/orders/OrderViewModel.h"

#include "services/App.h"

namespace Velq {
namespace {

/// The order's rows themselves, or a view model over each. An order without that list is given an empty one.
template <class Item, class Row>
OrderViewModel::Collection<Item> CollectionOf(JobOrder* order, Rows<Row> JobOrder::*rows)
{
    auto items = New<ObservableCollection<Ref<Item>>>();
    if (!order)
        return items;
    for (const Ref<Row>& row : (order->*rows).Edit()) {
        // Line items go in as they are; crew and equipment rows each get a view model of their
        // own.
        if constexpr (std::is_same_v<Item, Row>)
            items->Add(row);
        else
            items->Add(New<Item>(row));
    }
    return items;
}

} // namespace

OrderViewModel::OrderViewModel(Ref<JobOrder> model) : _model(std::move(model))
{
    SetLineItems(CollectionOf<JobOrderLineItem>(_model.get(), &JobOrder::LineItems));
    SetEmployees(CollectionOf<JobOrderEmployeeViewModel>(_model.get(), &JobOrder::Employees));
    SetEquipment(CollectionOf<JobOrderEquipmentViewModel>(_model.get(), &JobOrder::Equipment));
}

Task<Ref<OrderViewModel>> OrderViewModel::CreateFromGuid(Guid orderId)
{
    co_return New<OrderViewModel>(co_await GetOrder(orderId));
}

Task<Ref<JobOrder>> OrderViewModel::GetOrder(Guid orderId)
{
    return App::Repository().Orders().GetAsync(orderId);
}

// Does nothing without an order. IsLoaded follows from Id but is not announced here; ResetLoaded
// does that.
void OrderViewModel::SetId(const Guid& value)
{
    if (_model)
        Set(_model->LocalId, value, "Id");
}

} // namespace Velq
