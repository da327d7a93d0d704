/*
 * Turns a navigation's parameter into a ticket, and leads back from a page that has nothing to
 * show.
 */
#include "views/TicketArrival.h"

#include "services/App.h"

namespace Velq::TicketArrival {

Task<Ref<FieldTicket>> LoadTicket(NavigationEventArgs e)
{
    const auto id = e.ParameterAs<Guid>();
    if (id.isNull())
        throw ArgumentError("No ticket was named (e.Parameter).");
    co_return co_await App::Repository().Tickets().GetAsync(id);
}

Task<> LoadOrGoBack(const Page* page, Task<bool> loading)
{
    try {
        if (co_await loading)
            co_return;
    } catch (...) {
        // The failure is not thrown on: control continues below and goes back, just as when
        // loading returns false.
        ReportFailure(std::current_exception(), "Unable to open the page");
    }
    // After the wait the page may no longer have a frame, and then there is nothing to go back in.
    if (Frame* frame = page->Frame())
        frame->GoBack();
}

} // namespace Velq::TicketArrival
