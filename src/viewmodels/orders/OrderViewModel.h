#pragma once

#include "core/ObservableCollection.h"
#include "viewmodels/orders/JobOrderRowViewModels.h"

namespace Velq {

/// One job order with its planned lines, crew and equipment. Nothing here writes: orders belong to the office.
class OrderViewModel : public BindableBase
{
public:
    template <class Row>
    using Collection = Ref<ObservableCollection<Ref<Row>>>;

    /// Without an order, the collections are empty and Id is the empty GUID.
    explicit OrderViewModel(Ref<JobOrder> model);
    static Task<Ref<OrderViewModel>> CreateFromGuid(Guid orderId);

    const Ref<JobOrder>& Model() const { return _model; }

    const Collection<JobOrderLineItem>& LineItems() const { return _lineItems; }
    void SetLineItems(Collection<JobOrderLineItem> value) { Set(_lineItems, std::move(value), "LineItems"); }

    const Collection<JobOrderEmployeeViewModel>& Employees() const { return _employees; }
    void SetEmployees(Collection<JobOrderEmployeeViewModel> value) { Set(_employees, std::move(value), "Employees"); }

    const Collection<JobOrderEquipmentViewModel>& Equipment() const { return _equipment; }
    void SetEquipment(Collection<JobOrderEquipmentViewModel> value) { Set(_equipment, std::move(value), "Equipment"); }

    Guid Id() const { return _model ? _model->LocalId : Guid(); }
    void SetId(const Guid& value);

    bool IsLoaded() const { return !Id().isNull(); }
    bool IsNotLoaded() const { return !IsLoaded(); }
    bool CanRefresh() const { return true; }
    bool CanRevert() const { return false; }

    /// Has the bindings read both flags again.
    void ResetLoaded() { OnPropertiesChanged({"IsLoaded", "IsNotLoaded"}); }

private:
    static Task<Ref<JobOrder>> GetOrder(Guid orderId);

    Ref<JobOrder> _model;
    Collection<JobOrderLineItem> _lineItems;
    Collection<JobOrderEmployeeViewModel> _employees;
    Collection<JobOrderEquipmentViewModel> _equipment;
};

} // namespace Velq
