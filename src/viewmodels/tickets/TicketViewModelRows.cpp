// The ticket's four lists of rows, and how they follow the row editors.

#include "services/App.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/tickets/TicketViewModel.h"

namespace Velq {
namespace {

/// The hours list holds its rows themselves; the others hold a view model of each.
const Ref<FieldTicketHours>& RowOf(const Ref<FieldTicketHours>& item)
{
    return item;
}

template <class Item>
const auto& RowOf(const Ref<Item>& item)
{
    // Overload resolution prefers the non-template version for hours rows, so this one serves the
    // view models.
    return item->Model();
}

template <class Item, class Row>
Ref<Item> Show(const Ref<Row>& row)
{
    return New<Item>(row);
}

template <class Item, class Row, class MakeItem>
void Fill(TicketViewModel::RowList<Item>& list, Rows<Row>& rows, MakeItem show)
{
    List<Item> items;
    std::ranges::transform(rows.Edit(), std::back_inserter(items), show);
    list.Assign(std::move(items));
}

/// Add and Update are alike: the row may be in the list already, or have been removed in another window.
template <class Row, class Item, class MakeItem>
void Apply(const FieldTicketRowUpdateArgs& e, TicketViewModel::RowList<Item>& list, MakeItem show)
{
    // The cast is unchecked. It holds only as long as the announced row type matches the model's
    // class, because FieldTicketRowUpdated chooses Row by that type alone.
    const auto row = std::static_pointer_cast<Row>(e.Model);
    const int index = list.FindIndex([&](const Ref<Item>& item) { return RowOf(item)->LocalId == row->LocalId; });
    if (e.Operation == RowOperationType::Remove) {
        // A row that is not listed is left alone, such as a new one that was discarded before it
        // was ever saved.
        if (index >= 0)
            list.RemoveAt(index);
    } else if (index >= 0) {
        list.Replace(index, show(row));
    } else {
        list.Add(show(row));
    }
}

constexpr auto ShowLine = Show<FieldTicketLineItemDisplayViewModel, FieldTicketLineItem>;
constexpr auto ShowUnit = Show<FieldTicketEquipmentDisplayViewModel, FieldTicketEquipment>;

} // namespace

template <class Item, class Row>
void TicketViewModel::Follow(const RowList<Item>& list, Rows<Row>& rows, const char* propertyName)
{
    // The references captured here point into this object and into the model it owns, and the name
    // must outlive the connection, which a string literal does.
    connect(&list, &ObservableCollectionBase::CollectionChanged, this, [this, &list, &rows, propertyName] {
        // The model's list is rebuilt from the shown one on each change, so contents and order
        // agree without tracking what changed. The items hold their own references, so clearing
        // loses no row.
        rows.Edit().clear();
        for (const Ref<Item>& item : list)
            rows.Add(RowOf(item));
        OnPropertyChanged(propertyName);
        SetIsModified(true);
    });
}

void TicketViewModel::FillRowLists()
{
    Fill(_lineItems, _model->LineItems, ShowLine);
    Fill(_equipments, _model->Equipment, ShowUnit);
    // The hours must be filled before the crew, because ShowCrewRow hands them to each new member.
    Fill(_hours, _model->Hours, std::identity());
    Fill(_employees, _model->Employees, std::bind_front(&TicketViewModel::ShowCrewRow, this));
    UpdateShiftCounts();

    // Followed only after the filling; otherwise opening an editable ticket would already mark it
    // as modified.
    Follow(_lineItems, _model->LineItems, "LineItems");
    Follow(_equipments, _model->Equipment, "Equipments");
    Follow(_hours, _model->Hours, "Hours");
    Follow(_employees, _model->Employees, "Employees");

    // Connected after Follow, because Qt runs slots in the order of their connection. The totals
    // and shift counts read the model's lists, which Follow's handler must have rebuilt by then.
    const auto changed = &ObservableCollectionBase::CollectionChanged;
    connect(&_lineItems, changed, this, &TicketViewModel::UpdateLineItemTotal);
    connect(&_employees, changed, this, &TicketViewModel::UpdateShiftCounts);
    connect(&_hours, changed, this, [this] {
        // The crew is brought in line with the new hours before its shifts are counted.
        for (const auto& member : _employees)
            member->SyncHours(_hours.Items());
        UpdateShiftCounts();
    });
}

Ref<FieldTicketEmployeeDisplayViewModel> TicketViewModel::ShowCrewRow(const Ref<FieldTicketEmployee>& row)
{
    // A listed row keeps its view model, which knows the ticks made since the row's editor was opened.
    if (auto listed = _employees.Find([&](const auto& member) { return member->Model()->LocalId == row->LocalId; })) {
        // Updating in place also keeps the ShiftChanged connection made when the row was first
        // shown, so it is not made a second time.
        listed->Update(*row);
        return listed;
    }
    auto member = New<FieldTicketEmployeeDisplayViewModel>(Id(), row);
    member->SyncHours(_hours.Items());
    connect(member.get(), &FieldTicketEmployeeDisplayViewModel::ShiftChanged, this,
            &TicketViewModel::UpdateShiftCounts);
    return member;
}

void TicketViewModel::UpdateShiftCounts()
{
    // Counts shifts per hours row. If two members have a shift on one row and one of them also on
    // a second, the counts are 2 and 1. A row without shifts gets 0, the default that QHash::value
    // returns.
    QHash<Guid, int> counts;
    for (const auto& member : _model->Employees) {
        for (const auto& shift : member->Shifts)
            ++counts[shift->HoursEntryId];
    }
    for (const auto& row : _hours)
        row->Employees = counts.value(row->LocalId);
    OnPropertyChanged("Hours");
}

void TicketViewModel::SubscribeToRowUpdates()
{
    // Qt allows duplicate connections, so without this a second call would deliver each update
    // twice.
    UnsubscribeFromRowUpdates();
    const MainViewModel* main = App::ViewModel().get();
    connect(main, &MainViewModel::FieldTicketRowUpdated, this, &TicketViewModel::FieldTicketRowUpdated);
    connect(main, &MainViewModel::LookupDataUpdated, this, &TicketViewModel::LookupDataUpdated);
}

void TicketViewModel::UnsubscribeFromRowUpdates()
{
    // The null signal and slot act as wildcards: every connection from the main view model to this
    // object goes, the lookup one included.
    disconnect(App::ViewModel().get(), nullptr, this, nullptr);
}

void TicketViewModel::FieldTicketRowUpdated(const QObject*, const FieldTicketRowUpdateArgs& e)
{
    // A reset only takes an editor back to the stored row, so the lists need no change. The bus
    // carries rows of other tickets too, hence the id check, which needs the null check before it.
    if (e.Operation == RowOperationType::Reset || !e.Model || e.Model->TicketId != Id())
        return;
    switch (e.RowType) {
    case TicketRowType::LineItem:
        Apply<FieldTicketLineItem>(e, _lineItems, ShowLine);
        break;
    case TicketRowType::Equipment:
        Apply<FieldTicketEquipment>(e, _equipments, ShowUnit);
        break;
    case TicketRowType::Hour:
        Apply<FieldTicketHours>(e, _hours, std::identity());
        break;
    case TicketRowType::Employee:
        // Goes through ShowCrewRow and not Show, so that a listed member keeps its view model.
        Apply<FieldTicketEmployee>(e, _employees, std::bind_front(&TicketViewModel::ShowCrewRow, this));
        break;
    case TicketRowType::None:
        break;
    }
}

} // namespace Velq
