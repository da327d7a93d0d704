#pragma once

#include "views/tickets/TicketSection.h"

namespace Velq {

/// The ticket's sub-total, discount and total, which stay in sight under the page while it scrolls.
class TicketTotalsBar : public TicketSection
{
public:
    TicketTotalsBar();
};

} // namespace Velq
