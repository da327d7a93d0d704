/*
 * Shows a crew member with tick boxes and writes each tick to the store as a shift row. A click
 * reaches OnBoxChanged through the box's PropertyChanged, is noted in _unstoredTicks, and
 * StoreTick then adds or removes shifts until the model's Shifts agree with the note. The boxes
 * are disposable: SyncHours can replace them while a write is under way, because the notes are
 * kept by hours id.
 */
#include "viewmodels/tickets/FieldTicketEmployeeDisplayViewModel.h"

#include "core/Format.h"
#include "services/App.h"
#include "viewmodels/TicketSavingException.h"

namespace Velq {

FieldTicketEmployeeShiftViewModel::FieldTicketEmployeeShiftViewModel(const FieldTicketHours& hours, bool selected)
    : _hoursId(hours.LocalId),
      _hoursDisplay(Format::MonthDay(hours.Departure) + '-' + Format::MonthDay(hours.Arrival)),
      _selected(selected)
{}

void FieldTicketEmployeeShiftViewModel::SetSelected(bool value)
{
    _selected = value;
    OnPropertyChanged("Selected");
}

FieldTicketEmployeeDisplayViewModel::FieldTicketEmployeeDisplayViewModel(Guid ticketId, Ref<FieldTicketEmployee> model)
    : FieldTicketRowDisplayViewModel(std::move(model))
{
    Model()->TicketId = ticketId;
    Model()->Shifts.Edit();
}

void FieldTicketEmployeeDisplayViewModel::SyncHours(const List<FieldTicketHours>& hours)
{
    List<FieldTicketEmployeeShiftViewModel> boxes;
    for (const auto& row : hours) {
        // A tick still on its way to the store wins over the stored state, or a rebuild during the
        // write would show the box as it was before the click.
        const bool ticked = _unstoredTicks.value(row->LocalId, StoredShift(row->LocalId) != nullptr);
        const auto* box = boxes.emplace_back(New<FieldTicketEmployeeShiftViewModel>(*row, ticked)).get();
        connect(box, &BindableBase::PropertyChanged, this, [this, box] { OnBoxChanged(*box); });
    }
    _shifts.Assign(std::move(boxes));
}

void FieldTicketEmployeeDisplayViewModel::Update(const FieldTicketEmployee& saved)
{
    // The assignment overwrites the whole model, so the shifts are set aside first and put back
    // after it.
    const Rows<FieldTicketShift> shifts = Model()->Shifts;
    *Model() = saved;
    Model()->Shifts = shifts;
    OnPropertiesChanged({"Employee", "JobType"});
}

Ref<FieldTicketShift> FieldTicketEmployeeDisplayViewModel::StoredShift(const Guid& hoursId) const
{
    const auto found = std::ranges::find(Model()->Shifts, hoursId, &FieldTicketShift::HoursEntryId);
    return found == Model()->Shifts.end() ? nullptr : *found;
}

void FieldTicketEmployeeDisplayViewModel::OnBoxChanged(const FieldTicketEmployeeShiftViewModel& box)
{
    // An entry means that a StoreTick loop is already running for these hours. It will pick up the
    // new state itself, and a second loop could add the same shift twice.
    const bool underWay = _unstoredTicks.contains(box.HoursId());
    _unstoredTicks[box.HoursId()] = box.Selected();
    if (!underWay)
        Launch(StoreTick(box.HoursId()));
}

Task<> FieldTicketEmployeeDisplayViewModel::StoreTick(Guid hoursId)
{
    try {
        // One write at a time, until the store agrees with the box, which may be clicked again meanwhile.
        while (_unstoredTicks[hoursId] != (StoredShift(hoursId) != nullptr)) {
            const bool add = _unstoredTicks[hoursId];
            if (add)
                co_await AddShift(hoursId);
            else
                co_await RemoveShift(StoredShift(hoursId));
            emit ShiftChanged({hoursId, add});
        }
    } catch (...) {
        // The box is looked up again because SyncHours may have replaced it during the wait. Its
        // entry must still be in _unstoredTicks here: SetSelected calls OnBoxChanged, which would
        // otherwise start another write.
        if (const auto box = _shifts.Find([&](const auto& candidate) { return candidate->HoursId() == hoursId; }))
            box->SetSelected(StoredShift(hoursId) != nullptr);
        _unstoredTicks.remove(hoursId);
        throw TicketSavingException::FromCurrent();
    }
    _unstoredTicks.remove(hoursId);
}

Task<> FieldTicketEmployeeDisplayViewModel::AddShift(Guid hoursId)
{
    const auto shift = New<FieldTicketShift>();
    shift->LocalId = NewGuid();
    shift->TicketId = Model()->TicketId;
    shift->HoursEntryId = hoursId;
    shift->EmployeeEntryId = Model()->LocalId;
    shift->EmployeeId = Model()->EmployeeId;
    // The model follows only once the store has succeeded, so after an exception StoredShift still
    // tells what is stored.
    co_await App::Repository().Tickets().UpsertAsync(shift);
    Model()->Shifts.Add(shift);
}

Task<> FieldTicketEmployeeDisplayViewModel::RemoveShift(Ref<FieldTicketShift> shift)
{
    co_await App::Repository().Tickets().DeleteAsync(shift);
    std::erase(Model()->Shifts.Edit(), shift);
}

} // namespace Velq
