/*
 * Completes a ticket in place once its rows have server ids: it links each shift to its employee
 * and hours row, then derives crew counts, hours and the discounted total.
 */
#include "practice/Records.h"

namespace Velq::Practice {

void CompleteTicket(FieldTicketDTO& ticket)
{
    for (FieldTicketHoursDTO& hours : ticket.Hours) {
        int crew = 0;
        for (FieldTicketEmployeeDTO& member : ticket.Employees) {
            for (FieldTicketShiftDTO& shift : member.Shifts) {
                // A local id decides when the shift has one; HoursEntryId is then ignored here and
                // overwritten below.
                if (shift.HoursEntryLocalId.isNull() ? shift.HoursEntryId != hours.ServerId
                                                     : shift.HoursEntryLocalId != hours.LocalId)
                    continue;
                shift.EmployeeEntryId = member.ServerId;
                shift.HoursEntryId = hours.ServerId;
                ++crew;
            }
        }
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(hours.Arrival - hours.Departure);
        hours.Employees = crew;
        // 100 minutes become 1.67 hours, and ManHours multiplies that rounded figure: a crew of 3
        // gives 5.01.
        hours.Hours = (Decimal(minutes.count()) / 60).Round(2);
        hours.ManHours = hours.Hours * crew;
    }

    ticket.Total = 0;
    for (const FieldTicketLineItemDTO& line : ticket.LineItems)
        ticket.Total += line.Total.value_or(0);
    if (ticket.DiscountType != DiscountType::None) {
        const Decimal discount = ticket.DiscountAmount.value_or(0);
        // For Percent the amount is a fraction: 0.1 off a sum of 500 leaves 450.
        ticket.Total -= ticket.DiscountType == DiscountType::Percent ? ticket.Total * discount : discount;
    }
}

} // namespace Velq::Practice
