#pragma once

#include <QString>

/// The texts that end a synchronisation run, as stored under ConfigKeys::SyncStatusKey.
namespace Velq::SyncStatus {

inline constexpr auto Complete = "Sync Complete!";
/// The reason follows.
inline constexpr auto FailedPrefix = "Sync Failed: ";

/// The reason shown for a run that ended without saying how.
inline constexpr auto Interrupted = "The run was interrupted.";

/// What a stored status means once no run is making it any more. A progress message is then the last word of a run
/// that was cut short, or that could not write its outcome: that run failed.
QString Settled(const QString& status);

/// Throws Error, and DiskFullError when that is why.
void WriteFailure(const QString& reason);
/// For when things are going wrong already: if the settings cannot be written either, logs that and yields false.
bool TryWriteFailure(const QString& reason);

} // namespace Velq::SyncStatus
