#pragma once

#include "viewmodels/tickets/FieldTicketRowViewModel.h"

namespace Velq {

/// An hours row being edited. The crew departs first and arrives back later; each is set as a date and a time of day.
///
/// A departure moved to or past the arrival pushes the arrival on. An arrival set too early is only refused by
/// SaveItem.
class FieldTicketHoursViewModel : public FieldTicketRowViewModel<FieldTicketHours>
{
public:
    static constexpr std::chrono::hours UsualShift{12};

    explicit FieldTicketHoursViewModel(Guid ticketId, Ref<FieldTicketHours> model = nullptr)
        : FieldTicketRowViewModel(ticketId, std::move(model))
    {}

    DateTimeOffset Departure() const { return DateTimeOffset(Model()->Departure); }
    /// Takes the date only.
    void SetDeparture(DateTimeOffset value);
    TimeSpan DepartureTime() const { return Model()->Departure.TimeOfDay(); }
    void SetDepartureTime(TimeSpan value);

    DateTimeOffset Arrival() const { return DateTimeOffset(Model()->Arrival); }
    /// Takes the date only.
    void SetArrival(DateTimeOffset value);
    TimeSpan ArrivalTime() const { return Model()->Arrival.TimeOfDay(); }
    void SetArrivalTime(TimeSpan value);

    int Employees() const { return Model()->Employees.value_or(0); }
    void SetEmployees(int value) { Set(Model()->Employees, value, "Employees"); }

    QString Refusal() const override;

private:
    bool IsInOrder() const { return Model()->Departure < Model()->Arrival; }
    void KeepArrivalLater();
};

} // namespace Velq
