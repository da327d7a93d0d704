#pragma once

#include "platform/Sqlite.h"
#include "store/Schema.h"

#include <utility>

namespace Velq::Testing {

/// Holds the write lock of the application's database for as long as it lives, as a stuck sync process would. Meanwhile
/// every write fails after a moment with "database is locked"; reads go on.
class LockedDatabase
{
public:
    explicit LockedDatabase(QString path = Schema::DatabasePath()) : _holder(std::move(path))
    {
        _holder.Execute("BEGIN IMMEDIATE");
        _usualTimeout = std::exchange(Sqlite::BusyTimeout, std::chrono::milliseconds(20));
    }

    ~LockedDatabase() { Sqlite::BusyTimeout = _usualTimeout; }

private:
    Database _holder;
    std::chrono::milliseconds _usualTimeout{};
};

} // namespace Velq::Testing
