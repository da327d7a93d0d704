#pragma once

#include "ui/Bindings.h"
#include "viewmodels/tickets/TicketViewModel.h"

#include <QWidget>

namespace Velq {

/// Base of the parts of the ticket editor. The page hands each the ticket, and another after a refresh.
class TicketSection : public QWidget
{
public:
    void SetViewModel(const Ref<TicketViewModel>& value)
    {
        _viewModel = value;
        _bind.SetSource(value);
    }

protected:
    TicketViewModel& ViewModel() const { return *_viewModel; }

    Bindings<TicketViewModel> _bind;

private:
    Ref<TicketViewModel> _viewModel;
};

} // namespace Velq
