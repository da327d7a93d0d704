#pragma once

#include "core/BindableBase.h"
#include "viewmodels/PendingWork.h"
#include "viewmodels/submit/SubmissionWriter.h"

namespace Velq {

/// What the submit and the signature view model share: the ticket, and whether all that was typed into it is stored.
class SubmissionViewModel : public BindableBase
{
public:
    const Ref<FieldTicket>& Ticket() const { return _ticket; }

    bool IsLoaded() const { return _isLoaded; }
    bool IsNotLoaded() const { return !_isLoaded; }
    void SetIsLoaded(bool value);

    /// Changes only once the view model is loaded.
    bool IsModified() const { return _isModified; }
    void SetIsModified(bool value);

    /// False while a step such as signing or submitting is being stored; no other may begin then.
    bool IsIdle() const { return !_steps.Any(); }
    Task<> WhenIdle() const { return _steps.WhenIdle(); }

protected:
    explicit SubmissionViewModel(Ref<FieldTicket> ticket) : _ticket(std::move(ticket)) {}

    /// Awaits one of SubmissionWriter's saves. An edit made meanwhile leaves the view model modified.
    Task<> Saved(Task<> save);

    Ref<FieldTicket> _ticket;
    PendingWork _steps{[this] { OnPropertyChanged("IsIdle"); }};

private:
    bool _isLoaded = false;
    bool _isModified = false;
    int _revision = 0;
};

} // namespace Velq
