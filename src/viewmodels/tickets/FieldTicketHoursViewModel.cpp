/*
 * Edits the departure and arrival of an hours row, whose dates and times of day are set separately
 * but share one stored moment each. Only changes to the departure correct the other end; an
 * arrival is stored as given and judged by Refusal.
 */
#include "viewmodels/tickets/FieldTicketHoursViewModel.h"

namespace Velq {
namespace {

/// The same time of day on another date; today for a date that was never set.
DateTime MovedTo(DateTimeOffset date, DateTime moment)
{
    const DateTime moved = date.Clock().Date() + moment.TimeOfDay();
    return moved == DateTime() ? DateTime::Today() : moved;
}

} // namespace

void FieldTicketHoursViewModel::SetDeparture(DateTimeOffset value)
{
    if (Set(Model()->Departure, MovedTo(value, Model()->Departure), "Departure"))
        KeepArrivalLater();
}

void FieldTicketHoursViewModel::SetDepartureTime(TimeSpan value)
{
    if (Set(Model()->Departure, Model()->Departure.Date() + value, "DepartureTime"))
        KeepArrivalLater();
}

void FieldTicketHoursViewModel::SetArrival(DateTimeOffset value)
{
    Set(Model()->Arrival, MovedTo(value, Model()->Arrival), "Arrival");
}

void FieldTicketHoursViewModel::SetArrivalTime(TimeSpan value)
{
    Set(Model()->Arrival, Model()->Arrival.Date() + value, "ArrivalTime");
}

QString FieldTicketHoursViewModel::Refusal() const
{
    return IsInOrder() ? "" : "The arrival must be later than the departure.";
}

void FieldTicketHoursViewModel::KeepArrivalLater()
{
    if (IsInOrder())
        return;
    // With an arrival at 18:00, moving the departure to 20:00 that day puts the arrival at 08:00
    // the next day. Equal times count as out of order too.
    Model()->Arrival = Model()->Departure + UsualShift;
    OnPropertiesChanged({"Arrival", "ArrivalTime"});
}

} // namespace Velq
