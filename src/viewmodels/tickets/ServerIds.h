#pragma once

#include "core/ObservableCollection.h"
#include "model/EntityModel.h"

// Between a reference record and the id by which a ticket or one of its rows names it.

namespace Velq {

template <IRemoteEntityModel T>
std::optional<int> IdOf(const Ref<T>& record)
{
    return record ? std::optional(record->ServerId) : std::nullopt;
}

/// Null when the list does not hold it.
template <IRemoteEntityModel T>
Ref<T> FindById(const ObservableCollection<Ref<T>>& list, std::optional<int> id)
{
    return list.Find([id](const Ref<T>& record) { return record->ServerId == id; });
}

} // namespace Velq
