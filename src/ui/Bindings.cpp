/*
 * Runs the update of every binding when the source announces a change, and forces them all when
 * the source is replaced.
 */
#include "ui/Bindings.h"

namespace Velq {

void BindingsBase::Refresh()
{
    for (const Update& update : _updates)
        update(false);
}

void BindingsBase::Watch(const BindableBase* previous, const BindableBase* next)
{
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    if (next)
        connect(next, &BindableBase::PropertyChanged, this, &BindingsBase::Refresh);
    for (const Update& update : _updates)
        update(true);
}

std::size_t BindingsBase::Add(Update update)
{
    _updates.push_back(std::move(update));
    _updates.back()(true);
    return _updates.size() - 1;
}

void BindingsBase::WriteBack(std::size_t binding, const std::function<void()>& set)
{
    Guarded(set);
    // Forced, because the source may have kept its old value: the binding would then see no change
    // and leave the rejected input on show.
    _updates[binding](true);
}

} // namespace Velq
