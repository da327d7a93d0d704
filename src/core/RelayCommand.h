#pragma once

#include "core/Error.h"

#include <QObject>

#include <any>
#include <functional>

namespace Velq {

/// Something a control can be told to do, without knowing what.
class ICommand : public QObject
{
    Q_OBJECT

public:
    virtual bool CanExecute(const std::any& parameter = {}) const = 0;
    virtual void Execute(const std::any& parameter = {}) = 0;

signals:
    void CanExecuteChanged();
};

/// A command over a plain action. It ignores its parameter.
class RelayCommand final : public ICommand
{
public:
    explicit RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = nullptr)
        : _execute(std::move(execute)), _canExecute(std::move(canExecute))
    {
        if (!_execute)
            throw ArgumentError("Value cannot be null: execute");
    }

    bool CanExecute(const std::any& = {}) const override { return !_canExecute || _canExecute(); }
    void Execute(const std::any& = {}) override { _execute(); }
    void RaiseCanExecuteChanged() { emit CanExecuteChanged(); }

private:
    std::function<void()> _execute;
    std::function<bool()> _canExecute;
};

} // namespace Velq
