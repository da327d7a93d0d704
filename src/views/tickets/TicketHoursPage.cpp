/*
 * Builds the form for one hours row from four pickers and ties each to its own pair of view model
 * accessors. The bindings are made here without a row; the base page supplies their source on
 * navigation.
 */
#include "views/tickets/TicketHoursPage.h"

#include "ui/controls/Pickers.h"

namespace Velq {

TicketHoursPage::TicketHoursPage()
{
    using Hours = FieldTicketHoursViewModel;
    auto* departureDate = Make<DatePicker>("DepartureDatePicker");
    auto* departureTime = Make<TimePicker>("DepartureTimePicker");
    auto* arrivalDate = Make<DatePicker>("ArrivalDatePicker");
    auto* arrivalTime = Make<TimePicker>("ArrivalTimePicker");

    // The noun goes into the failure texts, as in "There was an error saving this hours row:".
    ComposeEditor("Hours", "hours row",
                  Card("", Form(2, {
                                       Field("Departure date", departureDate),
                                       Field("Departure time", departureTime),
                                       Field("Arrival date", arrivalDate),
                                       Field("Arrival time", arrivalTime),
                                   })));

    _bind.TwoWay(departureDate, &Hours::Departure, &Hours::SetDeparture);
    _bind.TwoWay(departureTime, &Hours::DepartureTime, &Hours::SetDepartureTime);
    _bind.TwoWay(arrivalDate, &Hours::Arrival, &Hours::SetArrival);
    _bind.TwoWay(arrivalTime, &Hours::ArrivalTime, &Hours::SetArrivalTime);
}

} // namespace Velq
