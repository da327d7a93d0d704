#include "print/TicketPrinter.h"

#include "print/PrintHelperAlt.h"
#include "print/TicketPrintRenderer.h"

namespace Velq {

TicketPrinter::TicketPrinter(QWidget* page) : _page(page) {}

TicketPrinter::~TicketPrinter() = default;

void TicketPrinter::Register()
{
    Unregister();
    _printHelper = std::make_unique<PrintHelperAlt>(_page);
    _printHelper->RegisterForPrinting();
}

void TicketPrinter::Unregister()
{
    if (const auto helper = std::exchange(_printHelper, nullptr))
        helper->UnregisterForPrinting();
}

void TicketPrinter::Prepare(const Ref<FieldTicket>& ticket)
{
    // A save can end after its page was left.
    if (!_printHelper)
        return;
    TicketPrintRenderer renderer;
    renderer.RenderTicket(ticket);
    _printHelper->PreparePrintContent(renderer.Sections());
}

Task<> TicketPrinter::PrintAsync()
{
    return PrintHelperAlt::ShowPrintUIAsync(_page);
}

Task<> TicketPrinter::PrintAsync(Ref<FieldTicket> ticket)
{
    Prepare(ticket);
    // Lets the page repaint before the look for printers holds up the window.
    co_await Delay(std::chrono::milliseconds(100));
    if (_printHelper)
        co_await PrintAsync();
}

} // namespace Velq
