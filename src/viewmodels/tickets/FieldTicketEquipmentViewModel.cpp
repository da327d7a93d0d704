/*
 * Edits an equipment row by narrowing the units on offer to those of the chosen category. The
 * constructor offers just the row's own unit, until OnLoaded or a change of category fills the
 * list from the main view model.
 */
#include "viewmodels/tickets/FieldTicketEquipmentViewModel.h"

#include "services/App.h"
#include "services/ObservableCollectionExtensions.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/tickets/ServerIds.h"

namespace Velq {

FieldTicketEquipmentViewModel::FieldTicketEquipmentViewModel(Guid ticketId, Ref<FieldTicketEquipment> model)
    : EquipmentValues(ticketId, std::move(model))
{
    if (Item())
        _filteredItems.Add(Item());
}

void FieldTicketEquipmentViewModel::OnLoaded()
{
    if (const auto category = FindById(App::ViewModel()->Categories(), Model()->CategoryId))
        SetCategory(category);
    // SetCategory returns early when the category is already the row's own, so the list has to be
    // filled here as well. The search for the unit below depends on it.
    FilterItems();
    if (const auto item = FindById(_filteredItems, Model()->EquipmentId))
        SetItem(item);
}

void FieldTicketEquipmentViewModel::SetCategory(const Ref<EquipmentCategory>& value)
{
    if (value == Category())
        return;
    Model()->Category = value;
    Model()->CategoryId = IdOf(value);
    // The filter reads the model's CategoryId, which must therefore be set first.
    FilterItems();
    OnPropertiesChanged({"Category", "CategoryName"});
}

void FieldTicketEquipmentViewModel::SetItem(const Ref<EquipmentItem>& value)
{
    if (value == Item())
        return;
    Model()->Equipment = value;
    Model()->EquipmentId = IdOf(value);
    OnPropertiesChanged({"Item", "ItemName"});
}

void FieldTicketEquipmentViewModel::FilterItems()
{
    UpdateIfChanged(_filteredItems, App::ViewModel()->GetFilteredEquipmentItems(Model()->CategoryId));
}

} // namespace Velq
