#include "store/DatabaseMigrationHelper.h"

#include "core/Log.h"
#include "platform/Telemetry.h"
#include "store/Schema.h"

#include <QFile>

namespace Velq {
namespace {

constexpr int OldestUpgradableVersion = 11;
/// Stored once an old file is gone. It is old itself, so a start that is cut short begins again from nothing.
constexpr int DeletedVersion = 9;
/// Differs from the current version only in its journal mode.
constexpr int RollbackJournalVersion = 13;

void Announce(const QString& event)
{
    Telemetry::TrackEvent(event);
    Log::Information(event);
}

void DeleteDatabaseFiles(const QString& path)
{
    // A journal is part of its database: it stays while that does, and must not be replayed into the next one.
    if (QFile::exists(path) && !QFile::remove(path))
        return;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + suffix);
}

} // namespace

Task<> DatabaseMigrationHelper::ValidateMigrationsBeforeOpenDatabase(QString dbPath)
{
    Log::Information("Validating Pre-Database Status");
    if (const int version = _settings.DbVersion(); version <= 0 || version >= OldestUpgradableVersion)
        co_return;

    co_await Worker::Shared().Run([dbPath] { DeleteDatabaseFiles(dbPath); });
    RewindLastSync();
    _settings.SetDbVersion(DeletedVersion);
    _settings.SetLoginUser("");
    co_await _settings.SetLoginToken("");
    _settings.SetInstallNumber("");
    _settings.SetIsLoggedIn(false);
    _settings.ResetTicketNumber();
    Announce("P2P Migration");
}

Task<> DatabaseMigrationHelper::ValidateMigrationsAfterOpenDatabase(AsyncConnection& database)
{
    Log::Information("Validating Post-Database Status");
    _database = &database;

    const int version = _settings.DbVersion();
    if (version == RollbackJournalVersion) {
        co_await database.Run([](Database& connection) { connection.EnableWriteAheadLogging(); });
    } else if (version <= CurrentVersion) {
        Announce(version == CurrentVersion ? "Db OK" : "Db Init");
        co_await CreateDatabaseAsync();
    } else {
        Announce("Db Reset");
        co_await ResetAllTablesAsync();
        RewindLastSync();
    }
    _settings.SetDbVersion(CurrentVersion);
}

Task<> DatabaseMigrationHelper::ResetDatabase(AsyncConnection& database)
{
    _database = &database;
    return ResetAllTablesAsync();
}

Task<> DatabaseMigrationHelper::CreateDatabaseAsync()
{
    return _database->Run(&Schema::Create);
}

Task<> DatabaseMigrationHelper::ResetAllTablesAsync()
{
    return _database->Run(&Schema::Reset);
}

/// Makes the next sync download what an emptied database needs.
void DatabaseMigrationHelper::RewindLastSync()
{
    _settings.SetLastSync(DateTimeOffset::UtcNow().AddMonths(-3));
}

} // namespace Velq
