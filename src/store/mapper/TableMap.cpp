/*
 * Prepares a table's SQL once from its column list, which must not be empty, since the first
 * column serves as the primary key.
 */
#include "store/mapper/TableMap.h"

namespace Velq {

// "Velq::Product" gives "Product"; without a colon, rfind's npos plus 1 wraps to 0 and keeps the
// whole name.
TableMap::TableMap(const std::string& qualifiedTypeName, std::vector<Column> columns)
    : Name(qualifiedTypeName.substr(qualifiedTypeName.rfind(':') + 1)), Columns(std::move(columns))
{
    std::string names;
    std::string parameters;
    std::string assignments;
    for (std::size_t index = 0; index < Columns.size(); ++index) {
        const std::string name = Quoted(Columns[index].Name);
        // Numbered parameters let the key come last in UPDATE: columns Id and Name give SET Name =
        // ?2 WHERE Id = ?1.
        const std::string parameter = "?" + std::to_string(index + 1);
        names.append(index > 0 ? ", " : "").append(name);
        parameters.append(index > 0 ? ", " : "").append(parameter);
        if (index > 0)
            assignments.append(index > 1 ? ", " : "").append(name).append(" = ").append(parameter);
    }

    const std::string into = "INTO " + Quoted(Name) + " (" + names + ") VALUES (" + parameters + ")";
    KeyCondition = Quoted(Columns.front().Name) + " = ?1";
    SelectSql = "SELECT " + names + " FROM " + Quoted(Name);
    InsertSql = "INSERT " + into;
    InsertOrReplaceSql = "INSERT OR REPLACE " + into;
    UpdateSql = "UPDATE " + Quoted(Name) + " SET " + assignments + " WHERE " + KeyCondition;
}

std::string TableMap::Definition(const Column& column) const
{
    // Compares addresses, so pass an element of Columns, not a copy.
    return Quoted(column.Name) + " " + column.Type + (&column == &Columns.front() ? " primary key not null" : "");
}

} // namespace Velq
