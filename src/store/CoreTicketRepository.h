/*
 * Declares the storage of tickets, their rows and their KPI entries, with the shared table
 * operations inherited privately. Loading a ticket by id brings its rows along, but saving works
 * piece by piece: the upsert of a ticket writes its header, and each row needs an upsert of its
 * own. Objects are identified by LocalId, while ServerId stays 0 until a server id is known.
 */
#pragma once

#include "store/CoreItemRepositoryBase.h"
#include "store/ITicketRepository.h"

namespace Velq {

/// ITicketRepository over the local database.
class CoreTicketRepository final : public ITicketRepository, private CoreItemRepositoryBase
{
public:
    explicit CoreTicketRepository(AsyncConnection& context) : CoreItemRepositoryBase(context) {}

    Task<List<FieldTicket>> GetAsync() override;
    Task<int> GetCountAsync() override;
    Task<Ref<FieldTicket>> GetAsync(Guid ticketId) override;
    Task<Ref<FieldTicketLineItem>> GetLineItemAsync(Guid id) override;
    Task<Ref<FieldTicketEquipment>> GetEquipmentAsync(Guid id) override;
    Task<Ref<FieldTicketHours>> GetHoursAsync(Guid id) override;
    Task<Ref<FieldTicketEmployee>> GetEmployeesAsync(Guid id) override;
    Task<List<FieldTicket>> GetAsync(Text search) override;
    Task<List<FieldTicket>> GetForCustomerAsync(int customerId) override;

    Task<Ref<FieldTicket>> UpsertAsync(Ref<FieldTicket> ticket) override;
    // Yields an empty Ref when the stored ticket can no longer be edited, so callers must test the
    // result.
    Task<Ref<FieldTicket>> UpsertIfEditableAsync(Ref<FieldTicket> ticket) override;
    // Writes the caller's whole header. The form below reads the stored header afresh and applies
    // a change to it, which suits a caller whose copy may be old.
    Task<Ref<FieldTicket>> UpdateSignatureAsync(Ref<FieldTicket> ticket) override;
    Task<Ref<FieldTicket>> UpdateSignatureAsync(Guid ticketId, std::function<void(FieldTicket&)> change) override;

    Task<Ref<FieldTicketLineItem>> UpsertAsync(Ref<FieldTicketLineItem> ticket) override;
    Task<Ref<FieldTicketEmployee>> UpsertAsync(Ref<FieldTicketEmployee> ticket) override;
    Task<Ref<FieldTicketEquipment>> UpsertAsync(Ref<FieldTicketEquipment> ticket) override;
    Task<Ref<FieldTicketHours>> UpsertAsync(Ref<FieldTicketHours> ticket) override;
    Task<Ref<FieldTicketShift>> UpsertAsync(Ref<FieldTicketShift> ticket) override;

    // The header goes and its rows stay.
    Task<> DeleteAsync(Guid ticketId) override;
    Task<> DeleteAsync(Ref<FieldTicketLineItem> ticket) override;
    Task<> DeleteAsync(Ref<FieldTicketEmployee> ticket) override;
    Task<> DeleteAsync(Ref<FieldTicketEquipment> ticket) override;
    Task<> DeleteAsync(Ref<FieldTicketHours> ticket) override;
    Task<> DeleteAsync(Ref<FieldTicketShift> ticket) override;

    Task<List<FieldTicketListItemModel>> GetFieldTicketListAsync(std::optional<FieldTicketQuery> filter) override;
    Task<std::vector<Text>> GetPreviousCounties() override;
    Task<std::vector<Text>> GetPreviousStates() override;
    Task<List<FieldTicketListItemModel>> GetDraftTickets(int count) override;

    Task<Ref<KPIEntry>> GetKpiAsync(Guid id) override;
    Task<Ref<KPIEntry>> UpsertAsync(Ref<KPIEntry> entry) override;

    // The copy gets the ticket number given here; the task fails with InvalidOperationError when
    // localId is not stored.
    Task<Ref<FieldTicket>> CloneAsync(Guid localId, Text ticketNumber) override;
    Task<> DeleteWithRowsAsync(Guid ticketId) override;
};

} // namespace Velq
