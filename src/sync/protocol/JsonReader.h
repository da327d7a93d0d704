#pragma once

#include <QByteArray>

#include <string_view>
#include <vector>

namespace Velq {

/// A JSON value that is neither an object nor an array. A number keeps its digits, so none is lost to a double.
struct JsonScalar
{
    enum Kind { Null, Boolean, Number, String };

    Kind Type;
    std::string_view Content;
};

/// How to fill one C++ type from JSON. The type is erased, so that the reader is compiled once.
struct JsonShape
{
    /// A place to read a value into.
    struct Slot
    {
        void* Target = nullptr;
        const JsonShape* Shape = nullptr;
    };

    struct Member
    {
        std::string_view Name;
        Slot (*In)(void* record);
    };

    /// False for a value that the type cannot take.
    bool (*Assign)(void* target, JsonScalar value) = nullptr;

    /// Set for a record: yields the record whose members follow.
    void* (*OpenObject)(void* target) = nullptr;
    std::vector<Member> Members;

    /// Set for a list: empties it, and yields what `Append` adds to.
    void* (*OpenArray)(void* target) = nullptr;
    Slot (*Append)(void* items) = nullptr;
};

/// Reads the text straight into `root`. No document tree is built: that would take ten times the memory of a large
/// price book. Throws JsonError.
void ReadJson(const QByteArray& json, JsonShape::Slot root);

} // namespace Velq
