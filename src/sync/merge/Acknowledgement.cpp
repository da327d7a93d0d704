/*
 * Writes server ids into stored tickets and KPI entries. Both list functions look up each item by
 * its local id and pass over those that yield no record. A ticket then goes through Acknowledge,
 * which may also move its status on and queue its signature file; a KPI entry just takes the id.
 */
#include "sync/merge/Acknowledgement.h"

#include "model/FieldTicket.h"
#include "model/Kpi.h"
#include "store/mapper/Database.h"

namespace Velq {
namespace {

void QueueSignedDocument(Database& database, const FieldTicket& ticket)
{
    // The new id is one above the highest in the queue, or 1 when the queue is empty: after 7
    // comes 8. Another writer between this read and the insert could pick the same id.
    const auto last = database.Table<FileStagingModel>().OrderByDescending(&FileStagingModel::Id).FirstOrDefault();
    database.Insert(FileStagingModel{.Id = last ? last->Id + 1 : 1,
                                     .Path = ticket.CustomerSignatureFile,
                                     .Type = "SignatureUpload",
                                     .TicketId = ticket.ServerId});
}

template <class Entity>
Ref<Entity> FindAcknowledged(Database& database, const SyncDataModel& item)
{
    return item.ServerId == 0 ? nullptr : database.Find<Entity>(item.LocalId);
}

} // namespace

void Acknowledge(Database& database, FieldTicket& ticket, int serverId)
{
    // This comes before the queueing, because the queued row copies ServerId as its TicketId.
    ticket.ServerId = serverId;
    // A repeated acknowledgement finds Submitted here, so the document is not queued twice.
    if (ticket.Status == RemoteTicketStatus::Pending) {
        ticket.Status = RemoteTicketStatus::Submitted;
        if (!ticket.CustomerSignatureFile.IsNullOrEmpty())
            QueueSignedDocument(database, ticket);
    }
    database.Update(ticket);
}

void AcknowledgeTickets(Database& database, const std::vector<SyncDataModel>& ticketMap)
{
    for (const SyncDataModel& item : ticketMap) {
        if (const auto ticket = FindAcknowledged<FieldTicket>(database, item))
            Acknowledge(database, *ticket, item.ServerId);
    }
}

void AcknowledgeKpis(Database& database, const std::vector<SyncDataModel>& kpiMap)
{
    for (const SyncDataModel& item : kpiMap) {
        if (const auto entry = FindAcknowledged<KPIEntry>(database, item)) {
            entry->ServerId = item.ServerId;
            database.Update(*entry);
        }
    }
}

} // namespace Velq
