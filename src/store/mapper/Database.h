#pragma once

#include "core/Error.h"
#include "core/Ref.h"
#include "store/mapper/Filter.h"
#include "store/mapper/TableMap.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
class Exception;
} // namespace SQLite

namespace Velq {

/// SQLite refused an operation; the message is its reason.
class DatabaseError : public Error
{
public:
    using Error::Error;
};

template <class T>
class TableQuery;

/// One SQLite connection, with a table per entity. Synchronous and for one thread: see AsyncConnection.
/// The file is opened by the first statement, so a file that cannot be opened fails that operation and no constructor.
class Database
{
public:
    explicit Database(QString path);
    ~Database();

    const QString& Path() const { return _path; }

    template <class T>
    TableQuery<T> Table()
    {
        return TableQuery<T>(*this);
    }

    /// The record with this primary key, or null. An absent key finds nothing.
    template <class T, class Key>
    Ref<T> Find(const Key& key)
    {
        return Table<T>().Where({TableMap::Of<T>().KeyCondition, {ToSql(key)}}).FirstOrDefault();
    }

    /// The records whose `member` holds `value`, such as the rows of one parent, in storage order.
    template <class T, class Member, class Value>
    List<T> Matching(Member member, const Value& value)
    {
        return Table<T>().Where(Col(member) == value).ToList();
    }

    template <class T>
    void Insert(const T& record)
    {
        Write(TableMap::Of<T>(), &TableMap::InsertSql, &record);
    }

    template <class T>
    void InsertOrReplace(const T& record)
    {
        Write(TableMap::Of<T>(), &TableMap::InsertOrReplaceSql, &record);
    }

    /// False when no row has the record's key.
    template <class T>
    bool Update(const T& record)
    {
        return Write(TableMap::Of<T>(), &TableMap::UpdateSql, &record) > 0;
    }

    template <class T>
    void Delete(const T& record)
    {
        const TableMap& table = TableMap::Of<T>();
        Table<T>().Where({table.KeyCondition, {table.Columns.front().Get(&record)}}).Delete();
    }

    /// Runs a SELECT and maps its columns onto the records' members by name; other members keep their defaults.
    template <class T>
    List<T> Query(const std::string& sql, std::span<const SqlValue> values = {})
    {
        List<T> records;
        Read(TableMap::Of<T>(), sql, values, [&]() -> void* { return records.emplace_back(New<T>()).get(); });
        return records;
    }

    /// Runs a SELECT and yields its first column.
    std::vector<SqlValue> QueryColumn(const std::string& sql, std::span<const SqlValue> values = {});
    /// Runs a statement without result and says how many rows it changed.
    int Execute(const std::string& sql, std::span<const SqlValue> values = {});

    /// The mapped columns that the table lacks; all of them when there is no such table.
    std::vector<const TableMap::Column*> MissingColumns(const TableMap& table);
    /// Creates the table, or adds the columns that it lacks. Another connection may be doing the same: see Schema.
    void CreateTable(const TableMap& table);
    void DropTable(const TableMap& table);
    void EnableWriteAheadLogging();

    /// Writes all that `work` does or, when it throws, none of it. Holds the file's write lock throughout, so keep it
    /// short. Inside another transaction it undoes only its own work.
    void InTransaction(const std::function<void()>& work);
    /// Lets several reads see the same moment of the file, without blocking a writer.
    void InSnapshot(const std::function<void()>& work);

private:
    using Row = std::function<void(SQLite::Statement&)>;

    /// Empty when there is no such table.
    std::vector<std::string> ColumnNames(const TableMap& table);
    static std::vector<const TableMap::Column*> MissingFrom(const TableMap& table,
                                                            const std::vector<std::string>& names);

    SQLite::Database& Connection();
    /// SQLite's refusal in words, asking the connection what the system said.
    DatabaseError Failure(const SQLite::Exception& failure) const;
    int Run(const std::string& sql, std::span<const SqlValue> values, const Row& onRow);
    int Write(const TableMap& table, std::string TableMap::*sql, const void* record);
    void Read(const TableMap& table, const std::string& sql, std::span<const SqlValue> values,
              const std::function<void*()>& newRecord);
    void Transact(const char* begin, const std::function<void()>& work);

    QString _path;
    std::unique_ptr<SQLite::Database> _connection;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> _statements;
    int _transactionDepth = 0;
};

/// A query on one table. Rows come in storage order unless ordered, and storage order also breaks ties.
template <class T>
class TableQuery
{
public:
    explicit TableQuery(Database& database) : _database(&database) {}

    /// Several conditions must all hold.
    TableQuery& Where(const Filter& filter)
    {
        _filter = _filter.Sql.empty() ? filter : _filter && filter;
        return *this;
    }

    template <class Member>
    TableQuery& OrderBy(Member member)
    {
        _order += Col(member).Sql + ", ";
        return *this;
    }

    template <class Member>
    TableQuery& OrderByDescending(Member member)
    {
        _order += Col(member).Sql + " DESC, ";
        return *this;
    }

    TableQuery& Take(int count)
    {
        _limit = std::max(count, 0);
        return *this;
    }

    /// Reads only these members; the others keep their defaults.
    template <class... Members>
    TableQuery& Only(Members... members)
    {
        ((_columns += (_columns.empty() ? "" : ", ") + Col(members).Sql), ...);
        return *this;
    }

    List<T> ToList() const
    {
        const std::string select = _columns.empty() ? TableMap::Of<T>().SelectSql : "SELECT " + _columns + From();
        std::vector<SqlValue> values = _filter.Values;
        values.emplace_back(_limit);
        return _database->Query<T>(select + WhereClause() + " ORDER BY " + _order + "rowid LIMIT ?", values);
    }

    Ref<T> FirstOrDefault()
    {
        const List<T> first = Take(1).ToList();
        return first.empty() ? nullptr : first.front();
    }

    /// The first match or null; it does not check that the match is the only one.
    Ref<T> SingleOrDefault(const Filter& filter) { return Where(filter).FirstOrDefault(); }

    int Count() const
    {
        return Storage<int>::Read(
            _database->QueryColumn("SELECT count(*)" + From() + WhereClause(), _filter.Values)[0]);
    }

    int Delete() const { return _database->Execute("DELETE" + From() + WhereClause(), _filter.Values); }

    /// For a condition on another table: its column `key` is this query's `member` in some matching row.
    template <class Value, class Member>
    Filter Holds(Member member, const ColumnOf<Value>& key) const
    {
        return {key.Sql + " IN (SELECT " + Col(member).Sql + From() + WhereClause() + ")", _filter.Values};
    }

private:
    static std::string From() { return " FROM " + Quoted(TableMap::Of<T>().Name); }
    std::string WhereClause() const { return _filter.Sql.empty() ? "" : " WHERE " + _filter.Sql; }

    Database* _database;
    Filter _filter;
    std::string _columns;
    std::string _order;
    std::int64_t _limit = -1;
};

} // namespace Velq
