#pragma once

#include "core/Task.h"
#include "model/Entities.h"
#include "model/ListItems.h"
#include "model/Queries.h"

namespace Velq {

/// Field tickets with their rows and KPI entries. A save stores the record as it is when the call is made, replaces the
/// stored one with the same LocalId, and yields the object it was given.
class ITicketRepository
{
public:
    virtual ~ITicketRepository() = default;

    /// Every header, without rows.
    virtual Task<List<FieldTicket>> GetAsync() = 0;
    virtual Task<int> GetCountAsync() = 0;
    /// With its crew (and their shifts), equipment, lines and hours, and the reference records that those name.
    virtual Task<Ref<FieldTicket>> GetAsync(Guid ticketId) = 0;
    virtual Task<Ref<FieldTicketLineItem>> GetLineItemAsync(Guid id) = 0;
    virtual Task<Ref<FieldTicketEquipment>> GetEquipmentAsync(Guid id) = 0;
    virtual Task<Ref<FieldTicketHours>> GetHoursAsync(Guid id) = 0;
    /// One crew row, with its shifts.
    virtual Task<Ref<FieldTicketEmployee>> GetEmployeesAsync(Guid id) = 0;
    /// The headers whose work description contains the text, case-sensitively.
    virtual Task<List<FieldTicket>> GetAsync(Text search) = 0;
    virtual Task<List<FieldTicket>> GetForCustomerAsync(int customerId) = 0;

    /// Saves the header only. Before it returns, the ticket has a LocalId and the ids and names of its Company,
    /// Location and JobType. A ticket that was uploaded since it was loaded keeps its stored ServerId, and the object
    /// takes it.
    virtual Task<Ref<FieldTicket>> UpsertAsync(Ref<FieldTicket> ticket) = 0;
    /// The same, but writes nothing and yields null when the stored ticket can no longer be edited.
    virtual Task<Ref<FieldTicket>> UpsertIfEditableAsync(Ref<FieldTicket> ticket) = 0;
    /// Writes the whole header as it is, with the same care for ServerId. Does nothing for a ticket that is not stored.
    virtual Task<Ref<FieldTicket>> UpdateSignatureAsync(Ref<FieldTicket> ticket) = 0;
    /// Lets `change` work on the header as it is stored, with no other writer in between, and yields the result: null
    /// for a ticket that is not stored. `change` runs on the database's thread.
    virtual Task<Ref<FieldTicket>> UpdateSignatureAsync(Guid ticketId, std::function<void(FieldTicket&)> change) = 0;

    // The caller gives a new row its LocalId and TicketId.
    virtual Task<Ref<FieldTicketLineItem>> UpsertAsync(Ref<FieldTicketLineItem> ticket) = 0;
    virtual Task<Ref<FieldTicketEmployee>> UpsertAsync(Ref<FieldTicketEmployee> ticket) = 0;
    virtual Task<Ref<FieldTicketEquipment>> UpsertAsync(Ref<FieldTicketEquipment> ticket) = 0;
    virtual Task<Ref<FieldTicketHours>> UpsertAsync(Ref<FieldTicketHours> ticket) = 0;
    virtual Task<Ref<FieldTicketShift>> UpsertAsync(Ref<FieldTicketShift> ticket) = 0;

    // Each deletes the one record, and nothing that refers to it.
    virtual Task<> DeleteAsync(Guid ticketId) = 0;
    virtual Task<> DeleteAsync(Ref<FieldTicketLineItem> ticket) = 0;
    virtual Task<> DeleteAsync(Ref<FieldTicketEmployee> ticket) = 0;
    virtual Task<> DeleteAsync(Ref<FieldTicketEquipment> ticket) = 0;
    virtual Task<> DeleteAsync(Ref<FieldTicketHours> ticket) = 0;
    virtual Task<> DeleteAsync(Ref<FieldTicketShift> ticket) = 0;

    /// Every matching ticket. The search is case-sensitive, over the number, customer, work description and well.
    virtual Task<List<FieldTicketListItemModel>> GetFieldTicketListAsync(std::optional<FieldTicketQuery> filter) = 0;
    /// Each value once, null and empty included, in the order of first use.
    virtual Task<std::vector<Text>> GetPreviousCounties() = 0;
    virtual Task<std::vector<Text>> GetPreviousStates() = 0;
    /// The newest tickets that are neither Submitted nor Approved.
    virtual Task<List<FieldTicketListItemModel>> GetDraftTickets(int count) = 0;

    /// The entry of the ticket `id`, with an unsaved blank for each section and question that applies and has no
    /// answer.
    virtual Task<Ref<KPIEntry>> GetKpiAsync(Guid id) = 0;
    /// Saves the entry with its rows, all or nothing, and deletes the stored rows that one of its lists no longer
    /// holds; a null list deletes nothing. Before it returns, every record has its keys.
    virtual Task<Ref<KPIEntry>> UpsertAsync(Ref<KPIEntry> entry) = 0;

    /// Stores a copy of the ticket and its rows as a new draft, all or nothing, without signature or KPI entry.
    virtual Task<Ref<FieldTicket>> CloneAsync(Guid localId, Text ticketNumber) = 0;
    /// Deletes the header with its lines, equipment, crew and hours, all or nothing.
    virtual Task<> DeleteWithRowsAsync(Guid ticketId) = 0;
};

} // namespace Velq
