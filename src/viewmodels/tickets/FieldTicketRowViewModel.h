#pragma once

#include "core/BindableBase.h"
#include "model/FieldTicket.h"

namespace Velq {

/// Marks the view models that stand for one row of a ticket.
struct IFieldTicketRowItemViewModel
{};

/// Base of the rows of the ticket editor's lists, which show a row and do not change it.
template <class Row>
class FieldTicketRowDisplayViewModel : public BindableBase, public IFieldTicketRowItemViewModel
{
public:
    const Ref<Row>& Model() const { return _model; }

protected:
    explicit FieldTicketRowDisplayViewModel(Ref<Row> model) : _model(model ? std::move(model) : New<Row>()) {}

private:
    Ref<Row> _model;
};

/// What a row editor's three buttons do, whatever the kind of row. Each tells the ticket editor through the row-update
/// bus once the store has done its share; a failure ends the task and announces nothing.
class RowEditorViewModel : public BindableBase, public IFieldTicketRowItemViewModel
{
public:
    /// Why the row cannot be saved as it stands; empty when it can.
    virtual QString Refusal() const { return {}; }

    /// False, with nothing written, when there is a refusal.
    virtual Task<bool> SaveItem() = 0;
    virtual Task<> RemoveItem() = 0;
    /// Discards the edits: reads the stored row again, or removes one that was never saved.
    virtual Task<> ResetItem() = 0;
};

/// The editable view model of a line, crew, equipment or hours row.
template <class Row>
class FieldTicketRowViewModel : public RowEditorViewModel
{
public:
    const Ref<Row>& Model() const { return _model; }
    void SetModel(Ref<Row> value) { _model = std::move(value); }

    Task<bool> SaveItem() override;
    Task<> RemoveItem() override;
    Task<> ResetItem() override;

protected:
    /// Edits `model` itself, or a new row when it is null.
    FieldTicketRowViewModel(Guid ticketId, Ref<Row> model) : _model(model ? std::move(model) : New<Row>())
    {
        _model->TicketId = ticketId;
    }

    /// Fills in what the stored row derives from its other members.
    virtual void OnSaving() {}

private:
    Ref<Row> _model;
};

extern template class FieldTicketRowViewModel<FieldTicketLineItem>;
extern template class FieldTicketRowViewModel<FieldTicketEquipment>;
extern template class FieldTicketRowViewModel<FieldTicketHours>;
extern template class FieldTicketRowViewModel<FieldTicketEmployee>;

} // namespace Velq
