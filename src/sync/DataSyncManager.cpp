/*
 * Gives a synchronisation run its access to the store, with work queued on one AsyncConnection and
 * its result handed back as a Task. Each lambda owns or copies its arguments, since the caller's
 * may be gone when it runs. Downloads enter through Synchronize, tickets, questionnaires and
 * queued files leave through the getters, and the Mark methods record what the server took.
 */
#include "sync/DataSyncManager.h"

#include "store/Schema.h"
#include "sync/merge/Acknowledgement.h"
#include "sync/merge/UploadBuilder.h"

namespace Velq {

DataSyncManager::DataSyncManager(QString path) : _db(std::move(path)) {}

Task<> DataSyncManager::CreateMissingTables()
{
    return _db.Run(&Schema::Create);
}

Task<> DataSyncManager::Synchronize(std::vector<FieldTicketDTO> data)
{
    return _db.Run([this, data = std::move(data)](Database& database) { _ticketMerge.MergePage(database, data); });
}

Task<std::vector<FieldTicketDTO>> DataSyncManager::GetTicketsToSubmit()
{
    return _db.Read([](Database& database) {
        const Filter pending = Col(&FieldTicket::Status) == RemoteTicketStatus::Pending;
        return BuildTicketUploads(database, database.Table<FieldTicket>().Where(pending).ToList());
    });
}

Task<FieldTicketDTO> DataSyncManager::LoadTicketDtoModel(FieldTicket ticket)
{
    // Uses the ticket as passed in, without looking it up by id first. One ticket in means one
    // upload out, which front() relies on.
    return _db.Read([stored = New<FieldTicket>(std::move(ticket))](Database& database) {
        return BuildTicketUploads(database, {stored}).front();
    });
}

Task<std::optional<FieldTicketDTO>> DataSyncManager::GetTicketToSubmit(Guid id)
{
    return _db.Read([id](Database& database) {
        const Ref<FieldTicket> ticket = database.Find<FieldTicket>(id);
        return ticket ? std::optional(BuildTicketUploads(database, {ticket}).front()) : std::nullopt;
    });
}

Task<std::vector<KPIEntryDTO>> DataSyncManager::GetKpisToSubmit(std::vector<Guid> ticketIds)
{
    return _db.Read([ids = std::move(ticketIds)](Database& database) { return BuildKpiUploads(database, ids); });
}

Task<> DataSyncManager::MarkSubmitted(TicketUploadResponseModel answer)
{
    return _db.Write([answer = std::move(answer)](Database& database) {
        AcknowledgeTickets(database, answer.FieldTickets.Items());
        AcknowledgeKpis(database, answer.KpiEntries.Items());
    });
}

Task<> DataSyncManager::MarkTicketsSubmitted(std::vector<SyncDataModel> ticketMap)
{
    return MarkSubmitted({.FieldTickets = std::move(ticketMap)});
}

Task<> DataSyncManager::MarkKpisSubmitted(std::vector<SyncDataModel> kpiMap)
{
    return MarkSubmitted({.KpiEntries = std::move(kpiMap)});
}

Task<Ref<FileStagingModel>> DataSyncManager::GetFileToSubmit(std::optional<int> after)
{
    return _db.Run([after](Database& database) {
        auto queue = database.Table<FileStagingModel>().OrderBy(&FileStagingModel::Id);
        // The bound is exclusive: with `after` at 7 the search begins above 7, so a file that
        // failed and is still queued does not come back in the same pass.
        if (after)
            queue.Where(Col(&FileStagingModel::Id) > *after);
        return queue.FirstOrDefault();
    });
}

Task<> DataSyncManager::MarkFileAsSubmitted(int id)
{
    // The record carries nothing but its id, so the row is not read first.
    return _db.Run([id](Database& database) { database.Delete(FileStagingModel{.Id = id}); });
}

} // namespace Velq
