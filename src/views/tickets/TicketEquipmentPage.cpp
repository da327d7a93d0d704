/*
 * Builds the equipment form and binds its category, unit and description both ways to the edited
 * row. The category list comes from the application's view model, while the units come from the
 * row's own.
 */
#include "views/tickets/TicketEquipmentPage.h"

#include "services/App.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/TextBox.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {

TicketEquipmentPage::TicketEquipmentPage()
{
    using Unit = FieldTicketEquipmentViewModel;
    auto* category = Make<ChoiceBox<Ref<EquipmentCategory>>>("CategoryBox", &EquipmentCategory::Name);
    auto* item = Make<ChoiceBox<Ref<EquipmentItem>>>("ItemBox", &EquipmentItem::DisplayName);
    auto* description = Make<TextBox>("DescriptionBox");
    category->SetPlaceholder("Choose a category");

    ComposeEditor(
        "Equipment", "equipment",
        Card("", Form(1, {Field("Category", category), Field("Unit", item), Field("Description", description)})));

    category->SetItems(&App::ViewModel()->Categories());
    _bind.TwoWay(category, &Unit::Category, &Unit::SetCategory);
    // The units offered depend on the category, so they are bound to the row instead of being set
    // once like the categories.
    _bind.Items(item, &Unit::FilteredItems);
    _bind.TwoWay(item, &Unit::Item, &Unit::SetItem);
    _bind.OneWay(&Unit::Category, [item](const Ref<EquipmentCategory>& chosen) {
        item->SetPlaceholder(chosen ? "Choose a unit" : "Choose a category first");
    });
    _bind.TwoWay(description, &Unit::Description, &Unit::SetDescription);
}

} // namespace Velq
