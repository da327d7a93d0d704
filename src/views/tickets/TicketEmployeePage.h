#pragma once

#include "services/App.h"
#include "viewmodels/tickets/FieldTicketEmployeeViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one crew row: which employee, in which job type.
class TicketEmployeePage final : public TicketRowPage<FieldTicketEmployeeViewModel, FieldTicketEmployee>
{
public:
    TicketEmployeePage();

    static const Ref<Velq::MainViewModel>& MainViewModel() { return App::ViewModel(); }

    QSize PreferredWindowSize() const override { return {560, 344}; }
};

} // namespace Velq
