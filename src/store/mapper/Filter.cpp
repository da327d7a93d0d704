/*
 * Builds SQL conditions with their bound values, keeping placeholders and values in step.
 */
#include "store/mapper/Filter.h"

namespace Velq {

// Integers 3 and 5 give ",3,5" and then "[3,5]"; an empty list gives "[]", which matches nothing.
Filter Filter::In(const std::string& column, const std::vector<SqlValue>& values)
{
    std::string array;
    for (const SqlValue& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            array.append(",").append(std::to_string(*number));
        else if (const auto* guid = std::get_if<std::string>(&value))
            array.append(",\"").append(*guid).append("\"");
    }
    return {column + " IN (SELECT value FROM json_each(?))", {"[" + array.erase(0, 1) + "]"}};
}

Filter Filter::Join(const Filter& left, const char* word, const Filter& right)
{
    // The parentheses keep an OR whole inside an AND.
    Filter joined{"(" + left.Sql + " " + word + " " + right.Sql + ")", left.Values};
    joined.Values.insert(joined.Values.end(), right.Values.begin(), right.Values.end());
    return joined;
}

} // namespace Velq
