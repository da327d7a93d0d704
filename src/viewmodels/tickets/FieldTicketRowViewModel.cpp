/*
 * Stores, deletes and re-reads one ticket row, with the same code for four kinds of row, and
 * announces the outcome through the main view model. A compile-time table maps a row type to the
 * kind to announce and the repository method that loads it. Announcements come after the awaited
 * store call, so an exception skips them.
 */
#include "viewmodels/tickets/FieldTicketRowViewModel.h"

#include "services/App.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {
namespace {

template <class Row>
struct RowKind
{
    TicketRowType Type;
    Task<Ref<Row>> (ITicketRepository::*Load)(Guid);
};

// Looked up by type through std::get, which does not compile if a row type is listed twice or is
// absent.
constexpr std::tuple RowKinds{
    RowKind<FieldTicketLineItem>{TicketRowType::LineItem, &ITicketRepository::GetLineItemAsync},
    RowKind<FieldTicketEquipment>{TicketRowType::Equipment, &ITicketRepository::GetEquipmentAsync},
    RowKind<FieldTicketHours>{TicketRowType::Hour, &ITicketRepository::GetHoursAsync},
    RowKind<FieldTicketEmployee>{TicketRowType::Employee, &ITicketRepository::GetEmployeesAsync}};

template <class Row>
void Announce(const QObject* sender, RowOperationType operation, const Ref<Row>& row)
{
    App::ViewModel()->OnFieldTicketRowUpdated(sender, {std::get<RowKind<Row>>(RowKinds).Type, operation, row});
}

} // namespace

template <class Row>
Task<bool> FieldTicketRowViewModel<Row>::SaveItem()
{
    if (!Refusal().isEmpty())
        co_return false;

    const bool isNew = _model->LocalId.isNull();
    // Set before the copy below, so that the stored and the announced row carry the id.
    if (isNew)
        _model->LocalId = NewGuid();
    OnSaving();
    // The ticket editor is handed exactly what was stored, whatever is typed here afterwards.
    const auto saved = New<Row>(*_model);
    try {
        co_await App::Repository().Tickets().UpsertAsync(saved);
    } catch (...) {
        // Without this, a retry would announce an Update for a row that was never added, and
        // ResetItem would try to load it.
        if (isNew)
            _model->LocalId = Guid();
        throw;
    }
    Announce(this, isNew ? RowOperationType::Add : RowOperationType::Update, saved);
    co_return true;
}

template <class Row>
Task<> FieldTicketRowViewModel<Row>::RemoveItem()
{
    // A row without an id was never stored, so there is nothing to delete, but its removal is
    // still announced.
    if (!_model->LocalId.isNull())
        co_await App::Repository().Tickets().DeleteAsync(_model);
    Announce(this, RowOperationType::Remove, _model);
}

template <class Row>
Task<> FieldTicketRowViewModel<Row>::ResetItem()
{
    if (_model->LocalId.isNull()) {
        co_await RemoveItem();
        co_return;
    }
    const auto load = std::get<RowKind<Row>>(RowKinds).Load;
    // Another window may have removed the row; there is then nothing to go back to.
    if (const Ref<Row> stored = co_await (App::Repository().Tickets().*load)(_model->LocalId)) {
        _model = stored;
        OnPropertyChanged("");
        Announce(this, RowOperationType::Reset, stored);
    }
}

template class FieldTicketRowViewModel<FieldTicketLineItem>;
template class FieldTicketRowViewModel<FieldTicketEquipment>;
template class FieldTicketRowViewModel<FieldTicketHours>;
template class FieldTicketRowViewModel<FieldTicketEmployee>;

} // namespace Velq
