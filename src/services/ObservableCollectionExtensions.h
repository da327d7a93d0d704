#pragma once

#include "core/Error.h"
#include "core/ObservableCollection.h"
#include "model/EntityModel.h"

#include <QHash>

#include <functional>

// Merging fresh rows into a bound collection, so that its grid keeps its selection and its place. Items on both sides
// stay where and what they are, and go through `updateItemValues`; new ones go to the end; vanished ones are removed.
// Two items of the collection with one key are an ArgumentError, thrown before anything changes.

namespace Velq {

template <class T>
using ItemUpdate = std::type_identity_t<std::function<void(T& existing, const T& fresh)>>;

namespace Detail {

template <class T, class Key, class Owner>
void Reconcile(ObservableCollection<Ref<T>>& dataSet, const List<T>& source, const ItemUpdate<T>& updateItemValues,
               Key Owner::*key, std::optional<std::type_identity_t<Key>> spared)
{
    QHash<Key, Ref<T>> unmatched;
    for (const Ref<T>& item : dataSet) {
        if (std::exchange(unmatched[(*item).*key], item))
            throw ArgumentError("An item with the same key has already been added.");
    }
    if (spared)
        unmatched.remove(*spared);

    for (const Ref<T>& fresh : source) {
        const Ref<T> existing = unmatched.take((*fresh).*key);
        if (!existing)
            dataSet.Add(fresh);
        else if (updateItemValues)
            updateItemValues(*existing, *fresh);
    }
    for (int index = 0; !unmatched.isEmpty();) {
        if (unmatched.remove((*dataSet[index]).*key))
            dataSet.RemoveAt(index);
        else
            ++index;
    }
}

} // namespace Detail

/// By ServerId. An item with ServerId 0, the "-None-" that heads a lookup list, is left alone.
template <IRemoteEntityModel T>
void UpdateIfChanged(ObservableCollection<Ref<T>>& dataSet, const List<T>& source,
                     const ItemUpdate<T>& updateItemValues = nullptr)
{
    Detail::Reconcile(dataSet, source, updateItemValues, &T::ServerId, 0);
}

/// By LocalId.
template <ILocalEntityModel T>
void UpdateLocalItemIfChanged(ObservableCollection<Ref<T>>& dataSet, const List<T>& source,
                              const ItemUpdate<T>& updateItemValues = nullptr)
{
    Detail::Reconcile(dataSet, source, updateItemValues, &T::LocalId, std::nullopt);
}

} // namespace Velq
