#pragma once

#include <QString>

#include <chrono>
#include <memory>

struct sqlite3;

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

/// How this project opens a SQLite file that two processes share. Both functions throw SQLite::Exception.
namespace Velq::Sqlite {

/// How long a statement waits for the other process before it fails. Tests of a locked file shorten it.
inline std::chrono::milliseconds BusyTimeout = std::chrono::seconds(5);

/// Creates the file when it is missing. A commit on the connection survives a power cut.
std::unique_ptr<SQLite::Database> Open(const QString& path);

void EnableWriteAheadLogging(SQLite::Database& database);

/// Whether the failure is for want of room. That may come out of SQLite as a mere "disk I/O error", so the connection,
/// when it is open, is asked what the system said.
bool IsDiskFull(const SQLite::Exception& failure, sqlite3* connection);
/// The failure in words.
QString Describe(const SQLite::Exception& failure, sqlite3* connection);

} // namespace Velq::Sqlite
