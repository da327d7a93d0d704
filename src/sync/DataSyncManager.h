#pragma once

#include "model/FieldTicket.h"
#include "store/mapper/AsyncConnection.h"
#include "sync/merge/OrderMerge.h"
#include "sync/merge/ReferenceDataMerge.h"
#include "sync/merge/TicketMerge.h"
#include "sync/protocol/Messages.h"

namespace Velq {

/// The local store as a synchronisation run sees it, over a connection of its own. The application may write to the
/// same file at any moment; the work itself is in merge/.
class DataSyncManager
{
public:
    explicit DataSyncManager(QString path);

    /// A timed run can be the first to open the file after an update.
    Task<> CreateMissingTables();

    /// Merges a list of reference data or of orders. When a record fails, the ones before it stay.
    template <class Download>
    Task<> Synchronize(std::vector<Download> data)
    {
        return _db.Run([data = std::move(data)](Database& database) { Merge(database, data); });
    }

    /// The same for one page of tickets.
    Task<> Synchronize(std::vector<FieldTicketDTO> data);

    /// The Pending tickets, in storage order.
    Task<std::vector<FieldTicketDTO>> GetTicketsToSubmit();
    Task<FieldTicketDTO> LoadTicketDtoModel(FieldTicket ticket);
    Task<std::optional<FieldTicketDTO>> GetTicketToSubmit(Guid id);
    Task<std::vector<KPIEntryDTO>> GetKpisToSubmit(std::vector<Guid> ticketIds);

    /// Records the server's answer to an upload, whole or not at all.
    Task<> MarkSubmitted(TicketUploadResponseModel answer);
    Task<> MarkTicketsSubmitted(std::vector<SyncDataModel> ticketMap);
    Task<> MarkKpisSubmitted(std::vector<SyncDataModel> kpiMap);

    /// The queued file with the lowest id, or the lowest above `after`; null when there is none. It stays queued.
    Task<Ref<FileStagingModel>> GetFileToSubmit(std::optional<int> after = std::nullopt);
    Task<> MarkFileAsSubmitted(int id);

private:
    /// Used on the connection's thread only, and so declared before it.
    TicketMerge _ticketMerge;
    AsyncConnection _db;
};

} // namespace Velq
