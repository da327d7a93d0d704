#pragma once

#include "viewmodels/tickets/FieldTicketEmployeeViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one crew row: which employee, in which job type.
class TicketEmployeePage final : public TicketRowPage<FieldTicketEmployeeViewModel, FieldTicketEmployee>
{
public:
    TicketEmployeePage();

    QSize PreferredWindowSize() const override { return {560, 400}; }
};

} // namespace Velq
