#pragma once

#include "store/mapper/AsyncConnection.h"

namespace Velq {

/// What the repositories share: the connection, and the operations that are one statement on one table.
class CoreItemRepositoryBase
{
protected:
    explicit CoreItemRepositoryBase(AsyncConnection& context) : db(context) {}

    template <class T, class Key>
    Task<Ref<T>> Find(Key key)
    {
        return db.Run([key](Database& database) { return database.Find<T>(key); });
    }

    /// An empty filter takes every record.
    template <class T, class... Members>
    Task<List<T>> Select(Filter filter = {}, Members... orderBy)
    {
        return db.Run([filter = std::move(filter), orderBy...](Database& database) {
            TableQuery<T> query = database.Table<T>().Where(filter);
            (query.OrderBy(orderBy), ...);
            return query.ToList();
        });
    }

    template <class T>
    Task<int> Count()
    {
        return db.Run([](Database& database) { return database.Table<T>().Count(); });
    }

    /// The connection's thread is given a copy, because the caller may go on editing the record.
    template <class T>
    Task<Ref<T>> Save(Ref<T> record)
    {
        co_await db.Run([copy = *record](Database& database) { database.InsertOrReplace(copy); });
        co_return record;
    }

    template <class T>
    Task<> Delete(Guid localId)
    {
        return db.Run(
            [localId](Database& database) { database.Table<T>().Where(Col(&T::LocalId) == localId).Delete(); });
    }

    AsyncConnection& db;
};

/// One list row per record, holding the record's members of the same names.
template <class Row, class T>
List<Row> Project(const List<T>& records)
{
    List<Row> rows;
    rows.reserve(records.size());
    for (const Ref<T>& record : records)
        CopyMatchingMembers(*record, *rows.emplace_back(New<Row>()));
    return rows;
}

} // namespace Velq
