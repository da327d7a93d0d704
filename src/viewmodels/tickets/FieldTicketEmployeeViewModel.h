#pragma once

#include "model/ReferenceData.h"
#include "viewmodels/tickets/FieldTicketRowViewModel.h"

namespace Velq {

/// A crew row being edited: who, in which job type. Shifts are ticked in the ticket editor, not here.
class FieldTicketEmployeeViewModel : public FieldTicketRowViewModel<FieldTicketEmployee>
{
public:
    explicit FieldTicketEmployeeViewModel(Guid ticketId, Ref<FieldTicketEmployee> model = nullptr);

    Ref<Velq::Employee> Employee() const { return Model()->Employee; }
    void SetEmployee(const Ref<Velq::Employee>& value);

    Ref<Velq::JobType> JobType() const { return Model()->JobType; }
    void SetJobType(const Ref<Velq::JobType>& value);
};

} // namespace Velq
