/*
 * Keeps two lookups in memory: from server id to a ticket's local key, and from that key to the
 * keys of the ticket's rows. LoadAll fills them completely and notes the data version; Refresh
 * keeps them while that version holds, and otherwise reads just what one page needs. SQLite does
 * not change the version for commits on the same connection, so its own writes must be reported
 * through Add and ChildrenOf.
 */
#include "sync/merge/TicketKeys.h"

#include "model/FieldTicket.h"
#include "store/mapper/Database.h"

namespace Velq {
namespace {

/// Changes whenever another connection commits.
std::int64_t DataVersion(Database& database)
{
    return Storage<std::int64_t>::Read(database.QueryColumn("PRAGMA data_version").at(0));
}

} // namespace

void TicketKeys::LoadAll(Database& database)
{
    database.InSnapshot([&] {
        // The snapshot makes the version and the keys describe the same state. The version is
        // assigned last because Load clears it.
        const std::int64_t version = DataVersion(database);
        Load(database, nullptr);
        _completeAt = version;
    });
}

void TicketKeys::Refresh(Database& database, const std::vector<FieldTicketDTO>& page)
{
    // An empty _completeAt equals no version, so after Forget or a load for one page, the next
    // call reads again.
    if (_completeAt != DataVersion(database))
        Load(database, &page);
}

std::optional<Guid> TicketKeys::LocalIdOf(int serverId) const
{
    const auto found = _tickets.find(serverId);
    return found == _tickets.end() ? std::nullopt : std::optional(*found);
}

void TicketKeys::Add(const Guid& localId, int serverId)
{
    // The first ticket with a server id keeps it. Tickets without one all have 0 and cannot be
    // told apart by it.
    if (serverId != 0 && !_tickets.contains(serverId))
        _tickets.insert(serverId, localId);
}

void TicketKeys::Load(Database& database, const std::vector<FieldTicketDTO>* page)
{
    *this = {};

    auto tickets = database.Table<FieldTicket>().Only(&FieldTicket::LocalId, &FieldTicket::ServerId);
    std::vector<Guid> ticketIds;
    if (page) {
        std::vector<int> serverIds;
        for (const FieldTicketDTO& download : *page) {
            serverIds.push_back(download.ServerId);
            // The downloaded local id is included too, so that rows are found even when the stored
            // ticket does not have the server id yet.
            ticketIds.push_back(download.LocalId);
        }
        tickets.Where(Col(&FieldTicket::ServerId).In(serverIds));
    }
    for (const Ref<FieldTicket>& ticket : tickets.ToList()) {
        Add(ticket->LocalId, ticket->ServerId);
        ticketIds.push_back(ticket->LocalId);
    }

    // Files each row's keys under its ticket, in the list that `keys` selects; without a page, it
    // reads the whole table.
    const auto load = [&]<class Row>(TableQuery<Row> rows, std::vector<SyncDataModel> Children::*keys) {
        if (page)
            rows.Where(Col(&Row::TicketId).In(ticketIds));
        for (const Ref<Row>& row : rows.Only(&Row::LocalId, &Row::ServerId, &Row::TicketId).ToList())
            (_children[row->TicketId].*keys).push_back({row->LocalId, row->ServerId});
    };
    load(database.Table<FieldTicketLineItem>(), &Children::LineItems);
    load(database.Table<FieldTicketHours>(), &Children::Hours);
    load(database.Table<FieldTicketEmployee>(), &Children::Employees);
    load(database.Table<FieldTicketShift>(), &Children::Shifts);
    load(database.Table<FieldTicketEquipment>(), &Children::Equipment);
}

} // namespace Velq
