#pragma once

#include "store/mapper/Database.h"

/// The tables of the local database.
namespace Velq::Schema {

/// The database file in the local folder, which the application and the sync process both open.
QString DatabasePath();

/// In creation order. A new entity is added here.
const std::vector<const TableMap*>& Tables();

/// Creates the missing tables and columns, keeping every row, and turns on write-ahead logging.
void Create(Database& database);

/// Replaces every table with an empty one, in one step, so that no reader meets a missing table.
void Reset(Database& database);

} // namespace Velq::Schema
