#pragma once

#include "core/Ref.h"
#include "model/EntitiesFwd.h"
#include "sync/protocol/FieldTicketDTO.h"
#include "sync/protocol/KPIEntryDTO.h"

namespace Velq {

class Database;

// These build what is uploaded from what is stored. Every list is present, if empty, and in storage order.

std::vector<FieldTicketDTO> BuildTicketUploads(Database& database, const List<FieldTicket>& tickets);
std::vector<KPIEntryDTO> BuildKpiUploads(Database& database, const std::vector<Guid>& ticketIds);

/// The server has one member for the signer: first name, a blank, last name.
QString ComposedSignerName(const FieldTicket& ticket);

} // namespace Velq
