#pragma once

#include "store/SettingsService.h"
#include "store/mapper/AsyncConnection.h"

namespace Velq {

/// Brings the database file from the schema version that the settings name to the current one, at every start. The
/// version is raised only after its step has succeeded, so a failed step is tried again at the next start.
class DatabaseMigrationHelper
{
public:
    static constexpr int CurrentVersion = 14;

    explicit DatabaseMigrationHelper(SettingsService& settings) : _settings(settings) {}

    /// Before any connection exists. Versions 1 to 10 cannot be upgraded: the file is deleted and the user signed out.
    Task<> ValidateMigrationsBeforeOpenDatabase(QString dbPath);
    /// Creates or completes the tables. Those of a later version than this program knows are emptied.
    Task<> ValidateMigrationsAfterOpenDatabase(AsyncConnection& database);
    /// Empties every table, unsent tickets included. Changes no setting.
    Task<> ResetDatabase(AsyncConnection& database);

private:
    Task<> CreateDatabaseAsync();
    Task<> ResetAllTablesAsync();
    void RewindLastSync();

    SettingsService& _settings;
    AsyncConnection* _database = nullptr;
};

} // namespace Velq
