/*
 * Builds the one-line label of an hours row from its two dates.
 */
#include "model/FieldTicket.h"

#include "core/Format.h"

namespace Velq {

QString FieldTicketHours::ShiftDisplay() const
{
    return Format::MonthDay(Arrival) + " - " + Format::MonthDay(Departure);
}

} // namespace Velq
