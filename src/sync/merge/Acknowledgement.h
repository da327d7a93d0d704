#pragma once

#include "model/EntitiesFwd.h"
#include "sync/protocol/SyncDataModel.h"

namespace Velq {

class Database;

// These record that the server has a record. They read and then write, so they belong in one write transaction.

/// Gives the ticket its server id. A Pending one also becomes Submitted, and its signed document is queued; one that
/// the crew has taken up again meanwhile keeps its status, and so goes once more under that id.
void Acknowledge(Database& database, FieldTicket& ticket, int serverId);

// Items without a server id, and those of records that the device does not have, are skipped.
void AcknowledgeTickets(Database& database, const std::vector<SyncDataModel>& ticketMap);
void AcknowledgeKpis(Database& database, const std::vector<SyncDataModel>& kpiMap);

} // namespace Velq
