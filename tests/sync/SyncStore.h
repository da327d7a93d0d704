#pragma once

#include "core/Members.h"
#include "model/Entities.h"
#include "store/Schema.h"
#include "support/Testing.h"
#include "sync/DataSyncManager.h"

namespace Velq::Testing {

/// A real database file, with the application's connection to it.
class SyncStore : public testing::Test
{
protected:
    SyncStore() { Schema::Create(db); }

    template <class T>
    List<T> All()
    {
        return db.Table<T>().ToList();
    }

    /// One member of every row, in storage order.
    template <class T, class Value, class Owner>
    std::vector<Value> Each(Value Owner::*member)
    {
        std::vector<Value> values;
        for (const Ref<T>& row : All<T>())
            values.push_back((*row).*member);
        return values;
    }

    template <class T>
    T Only()
    {
        const List<T> rows = All<T>();
        if (rows.size() != 1)
            throw std::runtime_error(TableMap::Of<T>().Name + " has " + std::to_string(rows.size()) + " rows");
        return *rows.front();
    }

    /// Saves a record as the application would, and yields it with its new key.
    template <class T>
    T Save(T record, int serverId = 0)
    {
        record.LocalId = NewGuid();
        record.ServerId = serverId;
        db.Insert(record);
        return record;
    }

    /// Saves a row of a ticket.
    template <std::derived_from<IFieldTicketRowItem> Row>
    Row Save(const FieldTicket& ticket, Row row, int serverId = 0)
    {
        row.TicketId = ticket.LocalId;
        return Save(row, serverId);
    }

    /// From now on SQLite refuses to write the rows of a table that meet a condition.
    void RefuseWrites(const std::string& event, const std::string& condition)
    {
        db.Execute("CREATE TRIGGER Refuse BEFORE " + event + " WHEN " + condition +
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    Database db{Schema::DatabasePath()};
};

/// A transfer object with its keys; designated initialisers cannot name the members of a base.
template <class T>
T Keyed(int serverId, T record = {}, Guid localId = {})
{
    record.ServerId = serverId;
    record.LocalId = localId;
    return record;
}

/// A record in which no listed value member has its default, and none equals that of another seed.
template <class T>
T Filled(int seed)
{
    T record;
    const auto fill = [&]<class Value>(Value& value, const char* name) {
        if constexpr (std::is_same_v<Value, Text>)
            value = name + QString::number(seed);
        else if constexpr (std::is_same_v<Value, Guid>)
            value = NewGuid();
        else if constexpr (std::is_same_v<Value, DateTime>)
            value = DateTime(2024, 1, seed);
        else if constexpr (std::is_same_v<Value, bool>)
            value = seed % 2 == 1;
        else if constexpr (std::is_scalar_v<Value> || std::is_same_v<Value, Decimal>)
            value = Value(seed);
    };
    ForEachMember<T>([&](auto member) {
        auto& value = record.*member.pointer;
        if constexpr (requires { value.has_value(); })
            fill(value.emplace(), member.name);
        else
            fill(value, member.name);
    });
    return record;
}

/// The names of the listed value members in which two records differ, separated by blanks.
template <class T>
std::string Differences(const T& left, const T& right)
{
    std::string names;
    ForEachMember<T>([&](auto member) {
        if constexpr (requires { left.*member.pointer == right.*member.pointer; }) {
            if (left.*member.pointer != right.*member.pointer)
                names += (names.empty() ? "" : " ") + std::string(member.name);
        }
    });
    return names;
}

} // namespace Velq::Testing
