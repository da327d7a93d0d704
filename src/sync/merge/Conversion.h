#pragma once

#include "core/Guid.h"
#include "core/Members.h"
#include "store/mapper/Database.h"

namespace Velq {

/// A new entity from a transfer object, or the reverse, with every member that both have. The caller corrects those
/// that must not travel.
template <class To, class From>
To Converted(const From& from)
{
    To to;
    CopyMatchingMembers(from, to);
    return to;
}

/// Writes the server-owned rows that a record carries, with `parentKey` pointing to that record.
template <class Download, class Entity, class Key>
void StoreChildren(Database& database, const NullableList<Download>& downloads, Key Entity::*parentKey, int parentId)
{
    for (const Download& download : downloads) {
        auto row = Converted<Entity>(download);
        row.*parentKey = parentId;
        database.InsertOrReplace(row);
    }
}

/// The key of a downloaded record that is not stored yet.
inline Guid OwnOrNew(const Guid& downloaded)
{
    return downloaded.isNull() ? NewGuid() : downloaded;
}

} // namespace Velq
