#pragma once

#include "core/Decimal.h"
#include "model/EntitiesFwd.h"
#include "print/layout/PrintElement.h"

namespace Velq {

class FieldTicketLineItemViewModel;

/// Turns a ticket into the sections of its printed form, the sheet that goes to the customer. Used once: the sections
/// hold the values of that moment, and take their width from the paper.
class TicketPrintRenderer
{
public:
    /// Rows that were never loaded print as none.
    void RenderTicket(const Ref<FieldTicket>& ticket);

    const std::vector<PrintElement>& Sections() const { return _sections; }
    const std::vector<PrintElement>& GetSections() const { return _sections; }

    /// The sum of the lines' totals, and that less the ticket's discount.
    Decimal SubTotal() const;
    Decimal Total() const;
    /// The ticket's discount as it is printed; empty when there is none.
    QString DiscountAmount() const;

private:
    void RenderHeader();
    void RenderBody();
    void RenderLineItemHeader();
    void RenderLineItems();
    void RenderLineItemFooter();
    void RenderSignatureSection();

    List<FieldTicketLineItemViewModel> _lineItems;
    Ref<FieldTicket> _model;
    std::vector<PrintElement> _sections;
};

} // namespace Velq
