#pragma once

#include "core/ObservableCollection.h"
#include "model/ReferenceData.h"
#include "viewmodels/tickets/FieldTicketRowViewModel.h"

#include <QHash>

namespace Velq {

/// One tick box of a crew row: whether that crew member worked one hours row.
class FieldTicketEmployeeShiftViewModel : public BindableBase
{
public:
    FieldTicketEmployeeShiftViewModel(const FieldTicketHours& hours, bool selected);

    Guid HoursId() const { return _hoursId; }
    /// Departure and arrival: "7/3-7/4".
    QString HoursDisplay() const { return _hoursDisplay; }

    bool Selected() const { return _selected; }
    void SetSelected(bool value);

private:
    Guid _hoursId;
    QString _hoursDisplay;
    bool _selected;
};

struct ShiftChangedEventArgs
{
    Guid HoursId;
    bool Added = false;
};

/// A crew member in the ticket editor's list, with a tick box for each hours row. A tick goes to the store at once;
/// when that fails, the box goes back to what is stored and the failure is reported.
class FieldTicketEmployeeDisplayViewModel : public FieldTicketRowDisplayViewModel<FieldTicketEmployee>
{
    Q_OBJECT

public:
    explicit FieldTicketEmployeeDisplayViewModel(Guid ticketId, Ref<FieldTicketEmployee> model = nullptr);

    Ref<Velq::Employee> Employee() const { return Model()->Employee; }
    Ref<Velq::JobType> JobType() const { return Model()->JobType; }
    const ObservableCollection<Ref<FieldTicketEmployeeShiftViewModel>>& Shifts() const { return _shifts; }

    /// Makes the tick boxes anew.
    void SyncHours(const List<FieldTicketHours>& hours);
    /// Takes what the row's editor saved, except the shifts: they may have been ticked here since that editor opened.
    void Update(const FieldTicketEmployee& saved);

signals:
    /// The store, and the model's Shifts, have taken a tick or lost one.
    void ShiftChanged(const Velq::ShiftChangedEventArgs& e);

private:
    Ref<FieldTicketShift> StoredShift(const Guid& hoursId) const;
    void OnBoxChanged(const FieldTicketEmployeeShiftViewModel& box);
    Task<> StoreTick(Guid hoursId);
    Task<> AddShift(Guid hoursId);
    Task<> RemoveShift(Ref<FieldTicketShift> shift);

    ObservableCollection<Ref<FieldTicketEmployeeShiftViewModel>> _shifts;
    /// By hours row, the latest state of each box that is on its way to the store.
    QHash<Guid, bool> _unstoredTicks;
};

} // namespace Velq
