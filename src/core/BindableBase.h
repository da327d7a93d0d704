#pragma once

#include "core/DispatcherQueue.h"
#include "core/Task.h"

#include <QByteArray>
#include <QObject>

#include <initializer_list>
#include <memory>
#include <type_traits>

namespace Velq {

/// Base of every view model: announces changed properties by name. A property `X` is read with `X()` and written with
/// `SetX()`.
///
/// View models are shared-owned (made with New<T>), so work that they launch can outlive the page that showed them.
class BindableBase : public QObject, public std::enable_shared_from_this<BindableBase>
{
    Q_OBJECT

signals:
    /// An empty name means that anything may have changed.
    void PropertyChanged(const QByteArray& propertyName);

protected:
    BindableBase() = default;

    void OnPropertyChanged(const char* propertyName) { emit PropertyChanged(propertyName); }

    void OnPropertiesChanged(std::initializer_list<const char*> propertyNames)
    {
        for (const char* name : propertyNames)
            OnPropertyChanged(name);
    }

    /// Stores and announces a value that differs, and says whether it did.
    template <class T>
    bool Set(T& storage, std::type_identity_t<T> value, const char* propertyName)
    {
        if (storage == value)
            return false;
        storage = std::move(value);
        OnPropertyChanged(propertyName);
        return true;
    }

    /// Starts work that nobody awaits and keeps this object alive for it. Not usable in a constructor, where nothing
    /// owns the object yet.
    template <class Work>
    void Launch(Work work)
    {
        Velq::Launch(shared_from_this(), std::move(work));
    }

    const DispatcherQueue dispatcherQueue = DispatcherQueue::GetForCurrentThread();
};

/// Base of the view models of rows and list items.
class BaseListItemViewModel : public BindableBase
{};

} // namespace Velq
