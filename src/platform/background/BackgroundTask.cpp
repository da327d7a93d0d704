/*
 * Counts the deferrals that keep a run alive. Complete clears its pointer before counting down, so
 * a second call on the same deferral does nothing.
 */
#include "platform/background/BackgroundTask.h"

#include <utility>

namespace Velq {

void BackgroundTaskDeferral::Complete()
{
    if (auto* instance = std::exchange(_instance, nullptr); instance && --instance->_deferrals == 0)
        emit instance->Released();
}

BackgroundTaskDeferral BackgroundTaskInstance::GetDeferral()
{
    ++_deferrals;
    return BackgroundTaskDeferral(*this);
}

void BackgroundTaskInstance::SetProgress(unsigned progress)
{
    _progress = progress;
    emit ProgressReported(progress);
}

} // namespace Velq
