/*
 * Runs SQL on one SQLite connection and turns result rows into records by way of a TableMap.
 * Reads, writes and table changes end in Run, which prepares a statement once per SQL text, binds
 * the values, steps through the rows and rethrows SQLite's exceptions as DatabaseError. Transact
 * puts a transaction around a piece of work or, when the depth counter shows that one is already
 * open, a savepoint.
 */
#include "store/mapper/Database.h"

#include "platform/Sqlite.h"

#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>

namespace Velq {
namespace {

// Text is bound without a copy, so the values must stay alive and unchanged until the statement
// has finished stepping. The empty alternative binds NULL.
void Bind(SQLite::Statement& statement, int index, const SqlValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        statement.bind(index, *integer);
    else if (const auto* number = std::get_if<double>(&value))
        statement.bind(index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        statement.bindNoCopy(index, *text);
    else
        statement.bind(index);
}

SqlValue ValueOf(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return column.getInt64();
    case SQLITE_FLOAT:
        return column.getDouble();
    // Blobs come back as strings too, not just text.
    default:
        return column.getString();
    }
}

bool SameName(const char* left, const char* right)
{
    return qstricmp(left, right) == 0;
}

} // namespace

Database::Database(QString path) : _path(std::move(path)) {}

// Defined here, where the SQLite types are complete, as the unique_ptr members need. Members are
// destroyed in reverse order of declaration, so the cached statements go before their connection.
Database::~Database() = default;

SQLite::Database& Database::Connection()
{
    if (!_connection) {
        _connection = Sqlite::Open(_path);
        // Otherwise SQLite reads a quoted column that the table lacks as a string, and returns its name as the value.
        sqlite3_db_config(_connection->getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    }
    return *_connection;
}

DatabaseError Database::Failure(const SQLite::Exception& failure) const
{
    return DatabaseError(Sqlite::Describe(failure, _connection ? _connection->getHandle() : nullptr));
}

int Database::Run(const std::string& sql, std::span<const SqlValue> values, const Row& onRow)
{
    try {
        // The SQL text is the key, so calls that differ only in bound values share one statement.
        // A row callback must not run the same SQL, as it would get the statement that is still
        // being stepped.
        auto cached = _statements.find(sql);
        if (cached == _statements.end())
            cached = _statements.emplace(sql, std::make_unique<SQLite::Statement>(Connection(), sql)).first;
        SQLite::Statement& statement = *cached->second;
        // Also runs when a callback throws: a statement left halfway would refuse new bindings at
        // its next use.
        const auto release = qScopeGuard([&] { statement.tryReset(); });

        // SQLite counts parameters from 1, so values[0] goes to ?1.
        for (std::size_t index = 0; index < values.size(); ++index)
            Bind(statement, int(index) + 1, values[index]);
        while (statement.executeStep()) {
            if (onRow)
                onRow(statement);
        }
        // Meaningful only after INSERT, UPDATE or DELETE; after other statements SQLite still
        // reports the count of the last of those.
        return statement.getChanges();
    } catch (const SQLite::Exception& failure) {
        throw Failure(failure);
    }
}

int Database::Execute(const std::string& sql, std::span<const SqlValue> values)
{
    return Run(sql, values, nullptr);
}

std::vector<SqlValue> Database::QueryColumn(const std::string& sql, std::span<const SqlValue> values)
{
    std::vector<SqlValue> column;
    Run(sql, values, [&](SQLite::Statement& row) { column.push_back(ValueOf(row.getColumn(0))); });
    return column;
}

int Database::Write(const TableMap& table, std::string TableMap::*sql, const void* record)
{
    // The values follow the column order, by which TableMap numbers its parameters, so one list
    // fits insert, replace and update alike.
    std::vector<SqlValue> values;
    values.reserve(table.Columns.size());
    for (const TableMap::Column& column : table.Columns)
        values.push_back(column.Get(record));
    return Execute(table.*sql, values);
}

void Database::Read(const TableMap& table, const std::string& sql, std::span<const SqlValue> values,
                    const std::function<void*()>& newRecord)
{
    std::vector<const TableMap::Column*> targets;
    Run(sql, values, [&](SQLite::Statement& row) {
        // Matches names on the first row only. With three result columns it fills targets 0 to 2,
        // and on the second row it starts at 3 and stops at once. A result column without a mapped
        // member gets null and is skipped below.
        for (int index = int(targets.size()); index < row.getColumnCount(); ++index) {
            const char* name = row.getColumnName(index);
            const auto found = std::ranges::find_if(
                table.Columns, [&](const TableMap::Column& column) { return SameName(column.Name, name); });
            targets.push_back(found == table.Columns.end() ? nullptr : &*found);
        }
        void* record = newRecord();
        for (std::size_t index = 0; index < targets.size(); ++index) {
            if (targets[index])
                targets[index]->Set(record, ValueOf(row.getColumn(int(index))));
        }
    });
}

std::vector<std::string> Database::ColumnNames(const TableMap& table)
{
    const SqlValue name = table.Name;
    std::vector<std::string> names;
    for (const SqlValue& column : QueryColumn("SELECT name FROM pragma_table_info(?)", {&name, 1}))
        names.push_back(std::get<std::string>(column));
    return names;
}

std::vector<const TableMap::Column*> Database::MissingColumns(const TableMap& table)
{
    return MissingFrom(table, ColumnNames(table));
}

std::vector<const TableMap::Column*> Database::MissingFrom(const TableMap& table, const std::vector<std::string>& names)
{
    std::vector<const TableMap::Column*> missing;
    for (const TableMap::Column& column : table.Columns) {
        // SQLite ignores ASCII case in column names, so a column spelled in another case counts as
        // present; adding it again would fail.
        if (std::ranges::none_of(names, [&](const std::string& name) { return SameName(name.c_str(), column.Name); }))
            missing.push_back(&column);
    }
    return missing;
}

void Database::CreateTable(const TableMap& table)
{
    const std::vector<std::string> existing = ColumnNames(table);
    if (existing.empty()) {
        std::string definitions;
        for (const TableMap::Column& column : table.Columns)
            definitions += (definitions.empty() ? "" : ", ") + table.Definition(column);
        // IF NOT EXISTS covers another connection that created the table after the check above.
        Execute("CREATE TABLE IF NOT EXISTS " + Quoted(table.Name) + " (" + definitions + ")");
        return;
    }
    for (const TableMap::Column* column : MissingFrom(table, existing))
        Execute("ALTER TABLE " + Quoted(table.Name) + " ADD COLUMN " + table.Definition(*column));
}

void Database::DropTable(const TableMap& table)
{
    Execute("DROP TABLE IF EXISTS " + Quoted(table.Name));
}

void Database::EnableWriteAheadLogging()
{
    try {
        Sqlite::EnableWriteAheadLogging(Connection());
    } catch (const SQLite::Exception& failure) {
        throw Failure(failure);
    }
}

void Database::InTransaction(const std::function<void()>& work)
{
    // A deferred transaction that reads and then writes fails at once when the other process wrote in between.
    Transact("BEGIN IMMEDIATE", work);
}

void Database::InSnapshot(const std::function<void()>& work)
{
    // A plain BEGIN is deferred: the moment that the reads share is set by the first read in
    // `work`, not here.
    Transact("BEGIN", work);
}

void Database::Transact(const char* begin, const std::function<void()>& work)
{
    // Two nested InTransaction calls run BEGIN IMMEDIATE, SAVEPOINT nested, RELEASE nested,
    // COMMIT. Deeper levels can reuse the name, because SQLite picks the latest savepoint that
    // bears it.
    const bool nested = _transactionDepth > 0;
    // After some failures, a full disk among them, SQLite has rolled the outer transaction back by itself.
    const auto requireOpen = [this] {
        if (sqlite3_get_autocommit(_connection->getHandle()))
            throw DatabaseError("the transaction was rolled back");
    };

    // Without an open transaction, SAVEPOINT would start one of its own and its RELEASE would
    // commit the inner work alone.
    if (nested)
        requireOpen();
    Execute(nested ? "SAVEPOINT nested" : begin);
    // Raised only once the statement above has succeeded, so a refused BEGIN leaves the depth as
    // it was.
    ++_transactionDepth;
    const auto leave = qScopeGuard([this] { --_transactionDepth; });
    try {
        work();
        // Catches a rollback even when `work` swallowed the error that caused it.
        requireOpen();
        Execute(nested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        // ROLLBACK TO undoes the work but keeps the savepoint, hence the RELEASE. tryExec reports
        // failure by its result instead of throwing, so the caller gets the first error. A failed
        // COMMIT ends up here as well.
        _connection->tryExec(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
        throw;
    }
}

} // namespace Velq
