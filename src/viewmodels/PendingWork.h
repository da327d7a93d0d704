#pragma once

#include "core/Task.h"

#include <QScopeGuard>

namespace Velq {

/// Counts the operations that its owner has under way, so that others can wait for them.
class PendingWork
{
public:
    /// `changed` is called whenever an operation begins or ends.
    explicit PendingWork(std::function<void()> changed = [] {}) : _changed(std::move(changed)) {}

    bool Any() const { return _count > 0; }

    /// The operation lasts as long as what is returned.
    [[nodiscard]] auto Begin()
    {
        if (_count++ == 0)
            _idle = {};
        _changed();
        return qScopeGuard([this] {
            if (--_count == 0)
                _idle.SetResult();
            _changed();
        });
    }

    /// Ends at once when nothing is under way.
    Task<> WhenIdle() const
    {
        while (Any())
            co_await _idle.Wait();
    }

private:
    std::function<void()> _changed;
    int _count = 0;
    Completion<> _idle;
};

} // namespace Velq
