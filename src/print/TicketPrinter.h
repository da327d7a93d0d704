#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "model/EntitiesFwd.h"

class QWidget;

namespace Velq {

class PrintHelperAlt;

/// All that a page needs to print its ticket. The page holds one as a member: `TicketPrinter _printer{this};`
class TicketPrinter
{
public:
    explicit TicketPrinter(QWidget* page);
    ~TicketPrinter();

    /// On arrival.
    void Register();
    /// On leaving; also closes an open preview. Does nothing when the page never registered.
    void Unregister();

    /// Renders the ticket as it is now, saved or not. Does nothing unless the page is registered.
    void Prepare(const Ref<FieldTicket>& ticket);
    /// Shows the preview of what was prepared last, and ends with the job. Failures go to the status bar.
    Task<> PrintAsync();
    /// Prepares the ticket, then prints it.
    Task<> PrintAsync(Ref<FieldTicket> ticket);

private:
    QWidget* _page;
    std::unique_ptr<PrintHelperAlt> _printHelper;
};

} // namespace Velq
