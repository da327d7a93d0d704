#pragma once

#include "core/DateTime.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace SQLite {
class Database;
}

namespace Velq {

/// A durable map from key to typed value that the application and the sync process share. A write is on disk, and
/// visible to the other process, when the call returns. Failures are thrown as Error.
class SettingsContainer
{
public:
    /// `std::monostate` is a row that is there but cannot be read as the type it claims.
    using Value = std::variant<std::monostate, bool, int, QString, DateTimeOffset>;

    /// Opens "settings.db" in the local folder.
    SettingsContainer();
    ~SettingsContainer();

    std::optional<Value> TryGet(const QString& key) const;
    void Set(const QString& key, const Value& value);
    /// As Set, without waiting for the disk: a power cut may lose the value. For one that is soon replaced anyway.
    void SetTransient(const QString& key, const Value& value);
    void Remove(const QString& key);

    /// Nothing when the key is absent or holds another type.
    template <class T>
    std::optional<T> Get(const QString& key) const
    {
        const auto value = TryGet(key);
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }

private:
    std::unique_ptr<SQLite::Database> _database;
};

} // namespace Velq
