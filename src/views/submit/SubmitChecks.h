#pragma once

#include "ui/Bindings.h"
#include "viewmodels/submit/TicketSubmitPageViewModel.h"

namespace Velq {

/// A card for each of the three things that must be complete before a ticket is submitted.
QLayout* SubmitChecks(Bindings<TicketSubmitPageViewModel>& bind);

} // namespace Velq
