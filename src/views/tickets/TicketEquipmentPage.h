#pragma once

#include "services/App.h"
#include "viewmodels/tickets/FieldTicketEquipmentViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one equipment row: its category, unit and description.
class TicketEquipmentPage final : public TicketRowPage<FieldTicketEquipmentViewModel, FieldTicketEquipment>
{
public:
    TicketEquipmentPage();

    static const Ref<Velq::MainViewModel>& MainViewModel() { return App::ViewModel(); }

    QSize PreferredWindowSize() const override { return {560, 424}; }

private:
    void OnOpened() override { ViewModel()->OnLoaded(); }
};

} // namespace Velq
