#pragma once

#include "core/Members.h"
#include "store/mapper/SqlValue.h"

#include <boost/core/type_name.hpp>

#include <string>
#include <vector>

namespace Velq {

/// One entity's table and the statements on it, derived from the entity's member list. The first member is the key.
///
/// The entity's type is erased here, so the code that talks to SQLite is compiled once and not once per table.
struct TableMap
{
    struct Column
    {
        const char* Name;
        const char* Type;
        SqlValue (*Get)(const void* record);
        void (*Set)(void* record, const SqlValue& value);
    };

    TableMap(const std::string& qualifiedTypeName, std::vector<Column> columns);

    template <class T>
    static const TableMap& Of();

    /// `"Name" type`, as CREATE TABLE and ALTER TABLE want it.
    std::string Definition(const Column& column) const;

    std::string Name;
    std::vector<Column> Columns;

    // In all of these, parameter N is column N.
    std::string SelectSql;
    std::string InsertSql;
    std::string InsertOrReplaceSql;
    std::string UpdateSql;
    std::string KeyCondition;
};

inline std::string Quoted(const std::string& identifier)
{
    return '"' + identifier + '"';
}

template <class T>
const TableMap& TableMap::Of()
{
    static const TableMap map = [] {
        std::vector<Column> columns;
        ForEachMember<T>([&]<class Member>(Member) {
            using Stored = Storage<std::remove_cvref_t<decltype(std::declval<T>().*Member::pointer)>>;
            columns.push_back(
                {Member::name, Stored::ColumnType,
                 [](const void* record) { return Stored::Write(static_cast<const T*>(record)->*Member::pointer); },
                 [](void* record, const SqlValue& value) {
                     static_cast<T*>(record)->*Member::pointer = Stored::Read(value);
                 }});
        });
        return TableMap(boost::core::type_name<T>(), std::move(columns));
    }();
    return map;
}

} // namespace Velq
