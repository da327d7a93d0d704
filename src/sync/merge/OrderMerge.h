#pragma once

#include "sync/protocol/JobOrderDTO.h"

#include <QHash>

namespace Velq {

class Database;

/// Stores the open orders and removes all others. Rows of an open order that the server no longer sends stay.
void Merge(Database& database, const std::vector<JobOrderDTO>& orders);

/// The LocalId of each stored order among these server ids. 0 finds nothing.
QHash<int, Guid> FindOrderKeys(Database& database, const std::vector<int>& serverIds);

} // namespace Velq
