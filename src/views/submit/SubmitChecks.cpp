/*
 * Lays out three cards in a row and binds each to its own part of the view model. One builder
 * makes the cards: two flags choose between the icons, and the message getter supplies the text.
 * After that the bindings carry each change of the model to the cards.
 */
#include "views/submit/SubmitChecks.h"

#include "ui/Layout.h"

namespace Velq {

QLayout* SubmitChecks(Bindings<TicketSubmitPageViewModel>& bind)
{
    using Model = TicketSubmitPageViewModel;
    const auto check = [&bind](const QByteArray& name, const char* title, auto isComplete, auto isNotComplete,
                               auto message) {
        auto* complete = Make<IconBlock>(name + "CompleteIcon", "check_circle", Tone::Success, 32);
        auto* incomplete = Make<IconBlock>(name + "IncompleteIcon", "error", Tone::Danger, 32);
        auto* text = Make<TextBlock>(name + "Message")->Wrapped();
        QWidget* card = Card("", Row({Align(complete, Qt::AlignTop), Align(incomplete, Qt::AlignTop),
                                      Grow(Column({Label(title, TextStyle::Strong), text, Stretch(0)}, 2))},
                                     12));
        bind.Visible(complete, isComplete);
        bind.Visible(incomplete, isNotComplete);
        bind.OneWay(isComplete, [text](bool passed) { text->SetTone(passed ? Tone::Muted : Tone::Danger); });
        bind.Text(text, [message](Model& submit) {
            // The message's lines may end in CR LF and have blank ends: "\r\nNo date\r\nNo
            // hours\r\n" becomes "No date\nNo hours". When nothing is left, the card says
            // "Complete".
            const QString lines = std::invoke(message, submit).trimmed().remove('\r');
            return lines.isEmpty() ? "Complete" : lines;
        });
        return card;
    };
    return Form(3,
                {
                    check("Ticket", "Ticket", &Model::TicketComplete, &Model::NotTicketComplete, &Model::TicketMessage),
                    check("Kpi", "KPI", &Model::KpiComplete, &Model::NotKpiComplete, &Model::KpiMessage),
                    check("Signature", "Signature", &Model::SignatureComplete, &Model::NotSignatureComplete,
                          &Model::SignatureMessage),
                });
}

} // namespace Velq
