#pragma once

#include "model/FieldTicket.h"
#include "ui/navigation/Page.h"

/// What the pages that are opened with a ticket's LocalId do first.
namespace Velq::TicketArrival {

/// The ticket with its rows, or null. Throws ArgumentError when the navigation names none.
Task<Ref<FieldTicket>> LoadTicket(NavigationEventArgs e);

/// Awaits the page's loading, which says whether there is anything to show. If not, or if it fails, goes back; a
/// failure goes to the log and the status bar.
Task<> LoadOrGoBack(const Page* page, Task<bool> loading);

} // namespace Velq::TicketArrival
