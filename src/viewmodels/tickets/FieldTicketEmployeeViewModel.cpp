/*
 * Sets the employee and job type of a crew row, keeping each reference and its id in step.
 */
#include "viewmodels/tickets/FieldTicketEmployeeViewModel.h"

#include "viewmodels/tickets/ServerIds.h"

namespace Velq {

FieldTicketEmployeeViewModel::FieldTicketEmployeeViewModel(Guid ticketId, Ref<FieldTicketEmployee> model)
    : FieldTicketRowViewModel(ticketId, std::move(model))
{
    Model()->Shifts.Edit();
}

void FieldTicketEmployeeViewModel::SetEmployee(const Ref<Velq::Employee>& value)
{
    if (value == Employee())
        return;
    // The id is written before Set announces the change. An employee without an id is stored as 0,
    // while a job type's id may stay absent.
    Model()->EmployeeId = IdOf(value).value_or(0);
    Set(Model()->Employee, value, "Employee");
}

void FieldTicketEmployeeViewModel::SetJobType(const Ref<Velq::JobType>& value)
{
    if (value == JobType())
        return;
    Model()->JobTypeId = IdOf(value);
    Set(Model()->JobType, value, "JobType");
}

} // namespace Velq
