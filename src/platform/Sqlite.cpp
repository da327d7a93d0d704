#include "platform/Sqlite.h"

#include <QDeadlineTimer>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <thread>

namespace Velq::Sqlite {
namespace {

/// Retries every millisecond. SQLite's own handler backs off to 100 ms, and so keeps missing the short gaps between
/// the batches of a running sync.
int WaitWhileBusy(void*, int attempt)
{
    thread_local QDeadlineTimer deadline;
    if (attempt == 0)
        deadline = QDeadlineTimer(BusyTimeout);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return deadline.hasExpired() ? 0 : 1;
}

} // namespace

std::unique_ptr<SQLite::Database> Open(const QString& path)
{
    auto database = std::make_unique<SQLite::Database>(path.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                                               SQLITE_OPEN_FULLMUTEX);
    sqlite3_busy_handler(database->getHandle(), WaitWhileBusy, nullptr);
    database->exec("PRAGMA synchronous = FULL");
    return database;
}

void EnableWriteAheadLogging(SQLite::Database& database)
{
    // Changing the journal mode does not consult the busy handler, and both processes may try it on a new file.
    for (int attempt = 0; database.tryExec("PRAGMA journal_mode = WAL") != SQLITE_OK; ++attempt) {
        if (database.getErrorCode() != SQLITE_BUSY || !WaitWhileBusy(nullptr, attempt))
            throw SQLite::Exception(database.getHandle());
    }
}

bool IsDiskFull(const SQLite::Exception& failure, sqlite3* connection)
{
    // Growing the shared-memory file fails only for want of room.
    return failure.getErrorCode() == SQLITE_FULL || failure.getExtendedErrorCode() == SQLITE_IOERR_SHMSIZE ||
           (failure.getErrorCode() == SQLITE_IOERR && connection && sqlite3_system_errno(connection) == ENOSPC);
}

QString Describe(const SQLite::Exception& failure, sqlite3* connection)
{
    return IsDiskFull(failure, connection) ? QString("The disk is full.") : QString::fromUtf8(failure.what());
}

} // namespace Velq::Sqlite
