#pragma once

#include "viewmodels/tickets/FieldTicketHoursViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one hours row: when the crew departed, and when it arrived back.
class TicketHoursPage final : public TicketRowPage<FieldTicketHoursViewModel, FieldTicketHours>
{
public:
    TicketHoursPage();

    QSize PreferredWindowSize() const override { return {560, 400}; }
};

} // namespace Velq
