#pragma once

#include "core/ObservableCollection.h"
#include "model/ReferenceData.h"
#include "viewmodels/tickets/FieldTicketRowViewModel.h"

namespace Velq {

/// What can be read of an equipment row, alike in its editor and in a list. `Base` supplies `Model()`.
template <class Base>
class EquipmentValues : public Base
{
public:
    Text CategoryName() const { return Unit().Category ? Unit().Category->Name : Text(); }
    Text ItemName() const { return Unit().Equipment ? Unit().Equipment->DisplayName() : Text(); }
    Text Description() const { return Unit().Description; }

protected:
    using Base::Base;

private:
    const FieldTicketEquipment& Unit() const { return *this->Model(); }
};

/// An equipment row in the ticket editor's list.
class FieldTicketEquipmentDisplayViewModel
    : public EquipmentValues<FieldTicketRowDisplayViewModel<FieldTicketEquipment>>
{
public:
    explicit FieldTicketEquipmentDisplayViewModel(Ref<FieldTicketEquipment> model = nullptr)
        : EquipmentValues(std::move(model))
    {}
};

/// An equipment row being edited: a category, one of its units, and a description.
class FieldTicketEquipmentViewModel : public EquipmentValues<FieldTicketRowViewModel<FieldTicketEquipment>>
{
public:
    explicit FieldTicketEquipmentViewModel(Guid ticketId, Ref<FieldTicketEquipment> model = nullptr);

    /// Offers the units of the row's category. A category or unit that the lists do not hold stays on the row.
    void OnLoaded();

    Ref<EquipmentCategory> Category() const { return Model()->Category; }
    /// The unit stays until another is chosen.
    void SetCategory(const Ref<EquipmentCategory>& value);

    const ObservableCollection<Ref<EquipmentItem>>& FilteredItems() const { return _filteredItems; }
    Ref<EquipmentItem> Item() const { return Model()->Equipment; }
    void SetItem(const Ref<EquipmentItem>& value);

    void SetDescription(const Text& value) { Set(Model()->Description, value, "Description"); }

private:
    void FilterItems();

    ObservableCollection<Ref<EquipmentItem>> _filteredItems;
};

} // namespace Velq
