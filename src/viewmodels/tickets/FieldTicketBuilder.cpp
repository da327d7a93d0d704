/*
 * Builds draft tickets in memory and leaves storing them to the caller. The version for an order
 * starts from the blank ticket and then overwrites its dates, so the order must not be null.
 */
#include "viewmodels/tickets/FieldTicketBuilder.h"

#include "services/App.h"

namespace Velq::FieldTicketBuilder {

Ref<FieldTicket> CreateFieldTicket()
{
    auto ticket = New<FieldTicket>();
    ticket->TicketDate = ticket->EndDate = DateTime::Today();
    ticket->TicketNumber = App::Settings().NextTicketNumber();
    ticket->Status = RemoteTicketStatus::Draft;
    ticket->SendCustomerEmail = true;
    return ticket;
}

Ref<FieldTicket> CreateFieldTicket(const Ref<JobOrder>& order)
{
    auto ticket = CreateFieldTicket();
    ticket->WellName = order->LocationName;
    ticket->CompanyId = order->CompanyId;
    ticket->Company = order->Company;
    ticket->JobOrder = order;
    ticket->JobOrderId = order->ServerId;
    ticket->JobOrderLocalId = order->LocalId;
    // Only the first location and job type are taken, and 0 stands for an empty list.
    ticket->LocationId = order->Locations.empty() ? 0 : order->Locations[0]->LocationId;
    ticket->JobTypeId = order->JobTypes.empty() ? 0 : order->JobTypes[0]->TypeId;
    ticket->SWD = order->SWD;
    ticket->Tier1 = order->Tier1;
    ticket->TicketDate = order->JobDate;
    // A long job is billed a week at a time.
    const bool isLong = order->EndDate - order->JobDate > std::chrono::days(7);
    // An order from the 1st to the 9th spans 8 days, so its ticket ends on the 7th; one ending on
    // the 8th keeps its own end.
    ticket->EndDate = isLong ? order->JobDate.AddDays(6) : order->EndDate;
    return ticket;
}

} // namespace Velq::FieldTicketBuilder
