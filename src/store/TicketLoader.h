#pragma once

#include "model/Entities.h"
#include "store/mapper/Database.h"

/// Reads a ticket, or one row of it, together with what it refers to. Each yields null for an unknown id.
namespace Velq::TicketLoader {

Ref<FieldTicket> LoadTicket(Database& database, const Guid& id);
Ref<FieldTicketLineItem> LoadLineItem(Database& database, const Guid& id);
Ref<FieldTicketEquipment> LoadEquipment(Database& database, const Guid& id);
Ref<FieldTicketEmployee> LoadEmployee(Database& database, const Guid& id);

} // namespace Velq::TicketLoader
