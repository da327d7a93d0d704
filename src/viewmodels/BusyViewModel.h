#pragma once

#include "core/BindableBase.h"

#include <QScopeGuard>

namespace Velq {

/// Base of the view models that show a busy bar while any of their reads is under way.
class BusyViewModel : public BindableBase
{
public:
    bool IsLoading() const { return _isLoading; }

protected:
    /// IsLoading holds until the last of these guards has gone, however its read ended.
    [[nodiscard]] auto KeepBusy()
    {
        CountReads(1);
        return qScopeGuard([this] { CountReads(-1); });
    }

private:
    void CountReads(int change)
    {
        _reads += change;
        Set(_isLoading, _reads > 0, "IsLoading");
    }

    bool _isLoading = false;
    int _reads = 0;
};

} // namespace Velq
