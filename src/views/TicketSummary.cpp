/*
 * Builds a read-only card in which each value comes with a function that fills it from a ticket.
 * Fact and Flag create the widget and add its function to _show; Show runs them all, so the same
 * card can be filled again with another ticket.
 */
#include "views/TicketSummary.h"

#include "core/Format.h"
#include "ui/controls/Toggles.h"

namespace Velq {

TicketSummary::TicketSummary(Flags flags)
{
    using T = FieldTicket;
    // Makes a reader for one date member: date(&T::EndDate) gives a function that returns a
    // ticket's EndDate as a short date.
    const auto date = [](DateTime T::*member) {
        return [member](const T& ticket) { return Format::ShortDate(ticket.*member); };
    };
    LayoutItems facts{
        Fact("TicketNumberText", "Ticket #", &T::TicketNumber),
        Fact("LocationNameText", "Shop location", &T::LocationName),
        Fact("TicketDateText", "Start date", date(&T::TicketDate)),
        Fact("EndDateText", "End date", date(&T::EndDate)),
        Fact("CompanyNameText", "Customer", &T::CompanyName),
        Fact("WellNameText", "Well", &T::WellName),
        Fact("JobTypeNameText", "Job type", &T::JobTypeName),
        Fact("CountyText", "County", &T::County),
        Fact("StateText", "State", &T::State),
    };
    // When hidden, the boxes are not created at all, so Show has nothing to fill for them.
    if (flags == Flags::Shown)
        facts.push_back(Flow({Flag("Tier1Box", "Tier 1", &T::Tier1), Flag("SwdBox", "SWD", &T::SWD)}, 0));
    setLayout(Column({Card("", Form(5, facts))}));
}

void TicketSummary::Show(const FieldTicket& ticket)
{
    for (const auto& show : _show)
        show(ticket);
}

QWidget* TicketSummary::Fact(const char* name, const QString& caption, Read read)
{
    auto* value = Make<TextBlock>(name, "", TextStyle::Strong)->Wrapped();
    // The function keeps a bare pointer, so the text block must live as long as the card. A
    // missing text is written as an empty one, which clears what the previous ticket left.
    _show.emplace_back(
        [value, read = std::move(read)](const FieldTicket& ticket) { value->setText(read(ticket).OrEmpty()); });
    // The stretch takes the spare height, so a short value stays at the top next to one that
    // wraps.
    return Panel(Column({Field(caption, value), Stretch()}, 0));
}

QWidget* TicketSummary::Flag(const char* name, const QString& label, bool FieldTicket::*member)
{
    // Out of reach rather than disabled, which would make it hard to read.
    auto* box = Make<CheckBox>(name, label);
    // Mouse and keyboard are shut out separately: clicks pass through the box, and without focus
    // it gets no space key to toggle it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    _show.emplace_back([box, member](const FieldTicket& ticket) { box->SetValue(ticket.*member); });
    return box;
}

} // namespace Velq
