/*
 * Tracks whether the typed edits are stored, by counting them: a save clears the modified flag
 * only if no edit came in while it ran.
 */
#include "viewmodels/submit/SubmissionViewModel.h"

namespace Velq {

void SubmissionViewModel::SetIsLoaded(bool value)
{
    if (Set(_isLoaded, value, "IsLoaded"))
        OnPropertyChanged("IsNotLoaded");
}

void SubmissionViewModel::SetIsModified(bool value)
{
    if (!_isLoaded)
        return;
    // Counted even when the flag is already set, because Saved compares the counts.
    if (value)
        ++_revision;
    Set(_isModified, value, "IsModified");
}

Task<> SubmissionViewModel::Saved(Task<> save)
{
    // Even a refused save brings the stored status back.
    const auto announce = qScopeGuard([this] { OnPropertyChanged("Ticket"); });
    const int stored = _revision;
    co_await save;
    if (stored == _revision)
        SetIsModified(false);
}

} // namespace Velq
