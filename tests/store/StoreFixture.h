#pragma once

#include "store/LocalDatabaseRepository.h"
#include "store/Schema.h"
#include "support/Testing.h"

namespace Velq::Testing {

/// The repositories over an empty database, with a second connection that stands where the sync process does.
class StoreFixture : public testing::Test
{
protected:
    StoreFixture() { Schema::Create(db); }

    /// Stores a record under the server id, with a fresh LocalId if it has one, after `fill` has set its other members.
    template <class T>
    Ref<T> Add(
        int serverId, const std::function<void(T&)>& fill = [](T&) {})
    {
        auto record = New<T>();
        record->ServerId = serverId;
        if constexpr (ILocalEntityModel<T>)
            record->LocalId = NewGuid();
        fill(*record);
        db.Insert(*record);
        return record;
    }

    template <class T>
    int Stored()
    {
        return db.Table<T>().Count();
    }

    /// Makes the database refuse new rows of one table, to break an operation half-way.
    void RefuseInserts(const std::string& table)
    {
        db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON " + table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    Database db{Schema::DatabasePath()};
    LocalDatabaseRepository repository{Schema::DatabasePath()};
    ITicketRepository& tickets = repository.Tickets();
};

/// One member of each record.
template <class Records, class Value, class Owner>
std::vector<Value> Pluck(const Records& records, Value Owner::*member)
{
    std::vector<Value> values;
    for (const auto& record : records)
        values.push_back((*record).*member);
    return values;
}

template <class Records>
std::vector<int> Ids(const Records& records)
{
    return Pluck(records, &Records::value_type::element_type::ServerId);
}

/// Gives each column other than a key a value that is not its default. Every third text is empty.
template <class T>
void FillColumns(T& record)
{
    int seed = 0;
    const auto sample = [&]<class Value>(Value) -> Value {
        if constexpr (std::is_same_v<Value, Text>)
            return seed % 3 == 0 ? QString() : QString("Ñandú's %1").arg(seed);
        else if constexpr (std::is_same_v<Value, Decimal>)
            return Decimal(seed) + 1234567.89_m;
        else if constexpr (std::is_same_v<Value, DateTime>)
            return DateTime(2024, 3, 5) + TimeSpan(seed);
        else if constexpr (std::is_same_v<Value, Guid>)
            return NewGuid();
        else
            return Value(std::is_enum_v<Value> ? 2 : seed);
    };
    ForEachMember<T>([&](auto member) {
        auto& value = record.*member.pointer;
        using Value = std::remove_reference_t<decltype(value)>;
        ++seed;
        if constexpr (requires { typename Value::value_type; })
            value = sample(typename Value::value_type());
        else if constexpr (!std::is_same_v<Value, Guid>)
            value = sample(Value());
    });
}

/// The names of the columns in which two records differ.
template <class T>
std::vector<std::string> Differences(const T& left, const T& right)
{
    std::vector<std::string> names;
    ForEachMember<T>([&](auto member) {
        if (!(left.*member.pointer == right.*member.pointer))
            names.emplace_back(member.name);
    });
    return names;
}

} // namespace Velq::Testing
