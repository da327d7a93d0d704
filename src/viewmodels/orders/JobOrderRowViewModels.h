/*
 * Wraps one planned crew member or unit of a job order so that a list can show it. Both classes
 * hold a reference to the model row and their getters read through it, so they keep no copies of
 * its values and offer no setters. The model must not be null, since the getters dereference it
 * directly.
 */
#pragma once

#include "core/BindableBase.h"
#include "model/JobOrder.h"
#include "model/ReferenceData.h"

namespace Velq {

/// A crew member planned for an order, as its details show them.
class JobOrderEmployeeViewModel : public BaseListItemViewModel
{
public:
    explicit JobOrderEmployeeViewModel(Ref<JobOrderEmployee> model) : _model(std::move(model)) {}

    const Ref<JobOrderEmployee>& Model() const { return _model; }
    Text EmployeeName() const { return _model->EmployeeName; }
    std::optional<DateTime> Date() const { return _model->Date; }
    QString Type() const { return IsEngineer() ? "Engineer" : "Operator"; }
    bool IsEngineer() const { return _model->IsEngineer; }
    bool IsOperator() const { return !IsEngineer(); }
    bool IsNightShift() const { return _model->IsNightShift; }
    bool IsActive() const { return _model->IsActive; }

private:
    Ref<JobOrderEmployee> _model;
};

/// A unit planned for an order, as its details show it.
class JobOrderEquipmentViewModel : public BaseListItemViewModel
{
public:
    explicit JobOrderEquipmentViewModel(Ref<JobOrderEquipment> model) : _model(std::move(model)) {}

    const Ref<JobOrderEquipment>& Model() const { return _model; }
    // A row may have no category or item; the text is then a default one instead of a null
    // dereference.
    Text Category() const { return _model->Category ? _model->Category->Name : Text(); }
    Text Item() const { return _model->Item ? _model->Item->DisplayName() : Text(); }
    Text Description() const { return _model->Description; }

private:
    Ref<JobOrderEquipment> _model;
};

} // namespace Velq
