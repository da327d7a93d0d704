#pragma once

#include "viewmodels/tickets/FieldTicketEquipmentViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one equipment row: its category, unit and description.
class TicketEquipmentPage final : public TicketRowPage<FieldTicketEquipmentViewModel, FieldTicketEquipment>
{
public:
    TicketEquipmentPage();

    QSize PreferredWindowSize() const override { return {560, 480}; }

private:
    void OnOpened() override { ViewModel()->OnLoaded(); }
};

} // namespace Velq
