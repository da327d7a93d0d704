/*
 * Builds the bar with the ticket's number, a note on unsaved changes, the sub-total, the discount
 * and the total. The widgets are made and laid out first and bound afterwards; figures and note
 * are read from the ticket, while the discount can also be changed here.
 */
#include "views/tickets/TicketTotalsBar.h"

#include "views/tickets/DiscountInputs.h"

namespace Velq {

TicketTotalsBar::TicketTotalsBar()
{
    using Ticket = TicketViewModel;
    auto* number = Make<TextBlock>("TicketNumberText", "", TextStyle::Caption, Tone::Muted);
    auto* unsaved = Make<TextBlock>("UnsavedText", "Unsaved changes", TextStyle::Strong, Tone::Warning);
    auto* subTotal = Make<TextBlock>("SubTotalText", "", TextStyle::Subtitle);
    auto* total = Make<TextBlock>("TotalText", "", TextStyle::Figure)->Aligned(Qt::AlignRight | Qt::AlignVCenter);
    const DiscountInputs discount;
    // The visible caption says just "Discount" and is a separate label, so each input gets a name
    // of its own for assistive tools.
    discount.Type->setAccessibleName("Ticket discount type");
    discount.Type->setFixedWidth(15 * Theme::Gap);
    discount.Amount->setAccessibleName("Ticket discount");
    discount.Amount->setFixedWidth(12 * Theme::Gap);

    const auto caption = [](const char* text) { return Label(text, TextStyle::Body, Tone::Muted); };
    auto* bar = Make<Surface>("", Tone::Surface);
    // The growing first column pushes the figures to the right, and its two stretches centre the
    // number and the note vertically.
    bar->setLayout(Padded(Row(
                              {
                                  Grow(Column({Stretch(), number, unsaved, Stretch()}, 0)),
                                  Row({caption("Sub-total"), subTotal}),
                                  Row({caption("Discount"), discount.Type, discount.Amount}),
                                  Row({caption("Total"), total}),
                              },
                              3 * Theme::Gap),
                          QMargins(3, 1, 3, 1) * Theme::Gap));
    // No spacing, so that the rule lies directly on the bar.
    setLayout(Column({Rule(), bar}, 0));

    _bind.Text(number, &Ticket::TicketNumber);
    _bind.Visible(unsaved, &Ticket::IsModified);
    _bind.Text(subTotal, [](Ticket& ticket) { return Format::Currency(ticket.SubTotal()); });
    _bind.Text(total, [](Ticket& ticket) { return Format::Currency(ticket.Total()); });
    // Nothing limits the discount, so a slip of the finger can take the ticket below zero.
    _bind.OneWay([](Ticket& ticket) { return ticket.Total() < 0; },
                 [total](bool negative) { total->SetTone(negative ? Tone::Danger : Tone::Text); });
    discount.Bind(_bind);
    // Outside edit mode the discount stays readable in its place and is merely disabled.
    _bind.Enabled(discount.Type, &Ticket::EditMode);
    _bind.Enabled(discount.Amount, &Ticket::EditMode);
}

} // namespace Velq
