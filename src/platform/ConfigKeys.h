#pragma once

/// The keys of the settings container that both processes use.
namespace Velq::ConfigKeys {

inline constexpr auto AccountTokenKey = "account-token";
inline constexpr auto LastSyncKey = "last-sync-date";
inline constexpr auto ProdServerKey = "zibantofly";
inline constexpr auto SyncStatusKey = "current-sync-status";

} // namespace Velq::ConfigKeys
