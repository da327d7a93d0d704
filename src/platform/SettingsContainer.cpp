/*
 * Keeps typed settings as rows of key, type name and value in a SQLite file of the local folder.
 * Set writes the type name beside the value, and TryGet hands both to Decode, which returns a
 * value only when they agree. Database work runs through Translated, so callers meet the program's
 * own errors and not SQLite's.
 */
#include "platform/SettingsContainer.h"

#include "core/Error.h"
#include "platform/LocalFolder.h"
#include "platform/Sqlite.h"

#include <QFile>
#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>

#include <utility>

namespace Velq {
namespace {

// Takes the pointer by reference because the constructor fills it inside the work. If opening
// fails it is still null, and the failure is described without a connection.
template <class Work>
auto Translated(const std::unique_ptr<SQLite::Database>& database, Work work)
{
    try {
        return work();
    } catch (const SQLite::Exception& failure) {
        sqlite3* const connection = database ? database->getHandle() : nullptr;
        const QString message = "The settings cannot be read or written: " + Sqlite::Describe(failure, connection);
        if (Sqlite::IsDiskFull(failure, connection))
            throw DiskFullError(message);
        throw Error(message);
    }
}

// A row whose type and value disagree gives monostate, not an exception: a "bool" of 2, or an
// "int" of 3000000000, which does not fit. TryGet thus tells a missing row, nullopt, from an
// unreadable one.
SettingsContainer::Value Decode(const std::string& type, const SQLite::Column& value)
{
    if (type == "bool" && value.isInteger() && (value.getInt64() == 0 || value.getInt64() == 1))
        return value.getInt() == 1;
    if (type == "int" && value.isInteger() && std::in_range<int>(value.getInt64()))
        return value.getInt();
    if (type == "text" && value.isText())
        return QString::fromStdString(value.getString());
    if (type == "datetime") {
        if (const auto time = DateTimeOffset::TryParseIso(value.getString()))
            return *time;
    }
    return std::monostate();
}

} // namespace

SettingsContainer::SettingsContainer()
{
    // The file may hold the account token. SQLite gives its journal files the same mode.
    QFile file(LocalFolder::FilePath("settings.db"));
    // NewOnly creates the file with its mode before SQLite can create it with a wider one. On
    // later runs the open fails, which is expected, and the existing file is left as it is.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        file.close();

    Translated(_database, [&] {
        _database = Sqlite::Open(file.fileName());
        Sqlite::EnableWriteAheadLogging(*_database);
        // Overwrites deleted content with zeros, where SQLite could otherwise leave it in the
        // file's free space.
        _database->exec("PRAGMA secure_delete = ON");
        // Value has no declared type, so SQLite stores an integer or a text as it was bound.
        // Decode depends on that.
        _database->exec("CREATE TABLE IF NOT EXISTS Setting(Key TEXT PRIMARY KEY, Type TEXT, Value)");
    });
}

SettingsContainer::~SettingsContainer() = default;

std::optional<SettingsContainer::Value> SettingsContainer::TryGet(const QString& key) const
{
    return Translated(_database, [&]() -> std::optional<Value> {
        SQLite::Statement query(*_database, "SELECT Type, Value FROM Setting WHERE Key = ?");
        query.bind(1, key.toStdString());
        if (!query.executeStep())
            return std::nullopt;
        return Decode(query.getColumn(0).getString(), query.getColumn(1));
    });
}

void SettingsContainer::Set(const QString& key, const Value& value)
{
    const auto write = [&](const char* type, const auto& stored) {
        Translated(_database, [&] {
            SQLite::Statement statement(*_database, "INSERT OR REPLACE INTO Setting VALUES (?, ?, ?)");
            statement.bind(1, key.toStdString());
            statement.bind(2, type);
            statement.bind(3, stored);
            statement.exec();
        });
    };

    // The type names here must match those in Decode. A monostate has none and removes the row
    // instead.
    if (const auto* flag = std::get_if<bool>(&value))
        write("bool", int(*flag));
    else if (const auto* number = std::get_if<int>(&value))
        write("int", *number);
    else if (const auto* text = std::get_if<QString>(&value))
        write("text", text->toStdString());
    else if (const auto* time = std::get_if<DateTimeOffset>(&value))
        write("datetime", time->ToIsoString().toStdString());
    else
        Remove(key);
}

void SettingsContainer::SetTransient(const QString& key, const Value& value)
{
    // With write-ahead logging, NORMAL does not sync at each commit: quicker, but a power cut may
    // lose the latest writes.
    Translated(_database, [&] { _database->exec("PRAGMA synchronous = NORMAL"); });
    // Runs also when Set throws. It uses tryExec, which returns an error code, because a scope
    // guard must not throw.
    const auto restore = qScopeGuard([&] { _database->tryExec("PRAGMA synchronous = FULL"); });
    Set(key, value);
}

// Removing a key that is not there changes nothing and is no error.
void SettingsContainer::Remove(const QString& key)
{
    Translated(_database, [&] {
        SQLite::Statement statement(*_database, "DELETE FROM Setting WHERE Key = ?");
        statement.bind(1, key.toStdString());
        statement.exec();
    });
}

} // namespace Velq
