#pragma once

#include "sync/protocol/FieldTicketDTO.h"

#include <QHash>

namespace Velq {

class Database;

/// Finds stored tickets by server id, and stored rows by ticket. The tables have no index for either, so each question
/// put to SQLite reads a whole table; this asks once per page, or once for a download of many pages.
class TicketKeys
{
public:
    /// The two keys of each of one ticket's rows.
    struct Children
    {
        std::vector<SyncDataModel> LineItems;
        std::vector<SyncDataModel> Hours;
        std::vector<SyncDataModel> Employees;
        std::vector<SyncDataModel> Shifts;
        std::vector<SyncDataModel> Equipment;
    };

    /// Reads the keys of every ticket. That takes long, so it is done without the write lock.
    void LoadAll(Database& database);
    /// To be called with the write lock held, before anything is asked about these tickets. Reads their keys, unless
    /// all are loaded and nobody else has written since.
    void Refresh(Database& database, const std::vector<FieldTicketDTO>& page);
    /// After a write was undone.
    void Forget() { _completeAt.reset(); }

    std::optional<Guid> LocalIdOf(int serverId) const;

    // Whoever writes tickets and rows keeps the keys in step.
    void Add(const Guid& localId, int serverId);
    Children& ChildrenOf(const Guid& ticketId) { return _children[ticketId]; }

private:
    void Load(Database& database, const std::vector<FieldTicketDTO>* page);

    QHash<int, Guid> _tickets;
    QHash<Guid, Children> _children;
    /// The file's data version when every key was read.
    std::optional<std::int64_t> _completeAt;
};

} // namespace Velq
