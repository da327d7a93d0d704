#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace SQLite {
class Database;
}

/// How this project opens a SQLite file that two processes share. Both functions throw SQLite::Exception.
namespace Velq::Sqlite {

/// How long a statement waits for the other process before it fails. Tests of a locked file shorten it.
inline std::chrono::milliseconds BusyTimeout = std::chrono::seconds(5);

/// Creates the file when it is missing. A commit on the connection survives a power cut.
std::unique_ptr<SQLite::Database> Open(const QString& path);

void EnableWriteAheadLogging(SQLite::Database& database);

} // namespace Velq::Sqlite
