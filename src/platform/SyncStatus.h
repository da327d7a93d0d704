#pragma once

#include <QString>

/// The texts that end a synchronisation run, as stored under ConfigKeys::SyncStatusKey.
namespace Velq::SyncStatus {

inline constexpr auto Complete = "Sync Complete!";
/// The reason follows.
inline constexpr auto FailedPrefix = "Sync Failed: ";

/// For when things are going wrong already: if the settings cannot be written either, logs that and yields false.
bool TryWriteFailure(const QString& reason);

} // namespace Velq::SyncStatus
