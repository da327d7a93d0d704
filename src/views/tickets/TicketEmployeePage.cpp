/*
 * Builds the crew member form, with employee and job type boxes filled from the application's view
 * model and bound both ways to the edited row.
 */
#include "views/tickets/TicketEmployeePage.h"

#include "services/App.h"
#include "ui/controls/ChoiceBox.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {

TicketEmployeePage::TicketEmployeePage()
{
    using Member = FieldTicketEmployeeViewModel;
    auto* employee = Make<ChoiceBox<Ref<Employee>>>("EmployeeBox", &Employee::FullName);
    auto* jobType = Make<ChoiceBox<Ref<JobType>>>("CrewJobTypeBox", &JobType::JobName);
    employee->SetPlaceholder("Choose an employee");
    jobType->SetPlaceholder("Choose a job type");

    ComposeEditor("Crew member", "crew member",
                  Card("", Form(1, {Field("Employee", employee), Field("Job type", jobType)})));

    // These lists are passed by address and belong to App::ViewModel(), not to this page.
    employee->SetItems(&App::ViewModel()->Employee());
    jobType->SetItems(&App::ViewModel()->JobTypes());
    _bind.TwoWay(employee, &Member::Employee, &Member::SetEmployee);
    _bind.TwoWay(jobType, &Member::JobType, &Member::SetJobType);
}

} // namespace Velq
