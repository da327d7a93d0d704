/*
 * Shows a ticket for reading beside a pad for signing, both bound to one view model. Navigation
 * hands over the ticket, from which the model is made, and strokes stored earlier are then read
 * onto the canvas. Saving stores the strokes through the model, tells listeners with
 * SignatureUpdated and closes the window. While the model is busy, the content and the commands
 * are both disabled.
 */
#include "views/submit/TicketSignPage.h"

#include "core/Format.h"
#include "services/AttachmentManager.h"
#include "ui/controls/InkCanvas.h"
#include "ui/controls/InkToolbar.h"
#include "ui/controls/Progress.h"
#include "ui/controls/TextBox.h"
#include "ui/grid/DataGrid.h"
#include "views/Prompts.h"
#include "views/TicketSummary.h"

namespace Velq {
namespace {

using Model = TicketSignPageViewModel;
using Line = FieldTicketLineItemViewModel;

DataGrid<Line>* LineGrid()
{
    const auto figure = [](const char* header, int width) {
        return DataGridColumn{.Header = header, .Width = width, .Alignment = Qt::AlignRight};
    };
    // A line whose model has no Price gets an empty price cell, while its total is formatted in
    // every case.
    auto* grid = DataGrid<Line>::Make(
        "LineItemGrid", "Line items",
        {
            {{.Header = "Description"}, &Line::Description},
            {figure("Quantity", 88), [](const Line& line) { return Format::Plain(line.Quantity()); }},
            {figure("Price", 112),
             [](const Line& line) { return line.Model()->Price ? Format::Currency(line.Price()) : QString(); }},
            {figure("Discount", 104), &Line::DiscountDisplay},
            {figure("Total", 120), [](const Line& line) { return Format::Currency(line.Total()); }},
        });
    grid->SetEmptyText("This ticket has no line items.");
    grid->FitToRows();
    return grid;
}

} // namespace

// The canvas is made in the initializer list because SignatureCard, called from the body, already
// puts it into a layout and hands it to the ink toolbar.
TicketSignPage::TicketSignPage() : SignatureCanvas(Make<InkCanvas>("SignatureCanvas"))
{
    auto* title = Title("Sign ticket");
    auto* ring = Make<ProgressRing>("OrderLoadingProgressRing");
    auto* commands = Make<CommandBar>("mainCommandBar");
    auto* close = commands->Add("CloseButton", "Close", "close");
    auto* save = commands->Add("SaveButton", "Save", "save");
    QWidget* content = Panel(Column({Grow(Row({Grow(Review()), Totals()}, 2 * Theme::Gap)), SignatureCard()}));

    Compose({
        .Heading = title,
        .Commands = commands,
        .Body = Column({Align(ring, Qt::AlignHCenter), Grow(content)}),
        .Scrolls = false,
    });

    _bind.Text(title, [](Model& sign) { return "Sign ticket # " + sign.Ticket()->TicketNumber.OrEmpty(); });
    _bind.Visible(ring, &Model::IsNotLoaded);
    _bind.Visible(content, &Model::IsLoaded);
    // A stroke drawn while the others are being stored would be lost.
    _bind.Enabled(content, &Model::IsIdle);
    // Close is held back along with Save, so neither button can end the page while strokes are
    // being stored.
    _bind.Enabled(commands, &Model::IsIdle);
    OnClick(close, &TicketSignPage::CloseButton_Click);
    OnClick(save, &TicketSignPage::SaveButton_Click);
}

QWidget* TicketSignPage::Review()
{
    auto* summary = Make<TicketSummary>("HeaderPanel", TicketSummary::Flags::Hidden);
    auto* work = Make<TextBlock>("WorkDescriptionText")->Wrapped();
    auto* lines = LineGrid();
    QWidget* review = Scrolling(Column({
        summary,
        Grow(Card("", Column({Panel(Field("Work description", work), "WorkDescriptionPanel"), lines, Stretch()}))),
    }));
    review->setObjectName("orderBody");

    _bind.OneWay(&Model::Ticket, [summary](const Ref<FieldTicket>& ticket) { summary->Show(*ticket); });
    _bind.Text(work, [](Model& sign) { return sign.Ticket()->WorkDescription; });
    _bind.Items(lines, &Model::LineItems);
    return review;
}

QWidget* TicketSignPage::Totals()
{
    // Makes one caption and figure and binds the figure at once. The getter may be a member of the
    // model, as for the discount, or a lambda that formats a number, as for the two sums.
    const auto amount = [this](const char* name, const char* caption, TextStyle style, auto get) {
        auto* value = Make<TextBlock>(name, "", style)->Aligned(Qt::AlignRight);
        _bind.Text(value, get);
        return Row({Label(caption, TextStyle::Body, Tone::Muted), Grow(value)}, 2 * Theme::Gap);
    };
    QWidget* card = Card("Totals", Column({
                                       Stretch(),
                                       amount("SubTotalText", "Sub-total", TextStyle::Strong,
                                              [](Model& sign) { return Format::Plain(sign.SubTotal(), 2); }),
                                       amount("DiscountText", "Discount", TextStyle::Strong, &Model::DiscountAmount),
                                       Rule(),
                                       amount("TotalText", "Total", TextStyle::Subtitle,
                                              [](Model& sign) { return Format::Plain(sign.Total(), 2); }),
                                   }));
    card->setObjectName("Footer");
    card->setMinimumWidth(23 * Theme::Gap);
    return card;
}

QWidget* TicketSignPage::SignatureCard()
{
    const auto field = [this](const char* name, const char* caption, auto get, auto set) {
        auto* box = Make<TextBox>(name);
        _bind.TwoWay(box, get, set);
        return Field(caption, box);
    };
    QWidget* signer = Panel(Form(2, {
                                        field("FirstNameBox", "First name", &Model::FirstName, &Model::SetFirstName),
                                        field("LastNameBox", "Last name", &Model::LastName, &Model::SetLastName),
                                        Grow(field("EmailBox", "E-mail", &Model::Email, &Model::SetEmail), 2),
                                        Grow(field("CodingBox", "Coding", &Model::Coding, &Model::SetCoding), 2),
                                    }));
    signer->setMinimumWidth(30 * Theme::Gap);
    SignatureCanvas->setAccessibleName("Signature");
    auto* save = Make<Button>("SaveSignatureButton", "Save signature", "check", ButtonKind::Primary);
    // This button and the one in the command bar share a handler, so a change to saving reaches
    // both.
    OnClick(save, &TicketSignPage::SaveButton_Click);

    QLayout* pad =
        Column({SignatureCanvas, Row({Make<InkToolbar>("InkToolbar", SignatureCanvas), Stretch(), save})}, Theme::Gap);
    QWidget* card = Card("", Row({Grow(signer), Panel(pad)}, 3 * Theme::Gap));
    card->setObjectName("SignaturePanel");
    return card;
}

void TicketSignPage::SetViewModel(Ref<TicketSignPageViewModel> value)
{
    if (value == _viewModel)
        return;
    // The bindings get the value before it is moved into the member; after the move they would be
    // given an emptied reference.
    _bind.SetSource(value);
    _viewModel = std::move(value);
    OnPropertyChanged("ViewModel");
}

Task<> TicketSignPage::OnNavigatedTo(NavigationEventArgs e)
{
    const auto ticket = e.ParameterAs<Ref<FieldTicket>>();
    // GoBack has to come before the throw, since nothing after it would run and the page would
    // stay open without a model.
    if (!ticket) {
        GoBack();
        throw ArgumentError("No ticket was given (e.Parameter).");
    }
    // The model is set before the strokes are read, so LoadSignature can take the ticket from it.
    SetViewModel(New<Model>(ticket));
    co_await LoadSignature();
}

Task<> TicketSignPage::LoadSignature()
{
    const Ref<FieldTicket> ticket = _viewModel->Ticket();
    // A ticket without an encoded signature has nothing to load, and the canvas stays ready for
    // drawing.
    if (ticket->CustomerSignatureEncoded.IsNullOrEmpty())
        co_return;
    // Stored strokes are read straight into the canvas's own container, so drawing is held off
    // until they are in; otherwise new strokes would mix with those still arriving.
    SignatureCanvas->setEnabled(false);
    co_await AttachmentManager().LoadSignatureImageAsync(ToString(ticket->LocalId), SignatureCanvas->StrokeContainer());
    SignatureCanvas->setEnabled(true);
}

Task<> TicketSignPage::SaveButton_Click()
{
    // A name or address may still be in the box that has the focus. It is committed first, so that
    // the model has it before SaveSignature starts.
    CommitFocusedEditor(this);
    const Ref<InkStrokeContainer> strokes = SignatureCanvas->StrokeContainer();
    // An empty pad skips storing and goes straight on to the signal and the close. With strokes on
    // it, a failed attempt returns here, which leaves the window open and the drawing on the pad
    // for another try.
    if (!strokes->IsEmpty() && !co_await Prompts::Attempt(this, _viewModel->SaveSignature(strokes), "Unable to save",
                                                          "There was an error saving the signature:"))
        co_return;
    // The signal goes out before the window closes, while the page and its model are still there
    // for the listener.
    emit SignatureUpdated(_viewModel->Ticket());
    CloseWindow();
}

} // namespace Velq
