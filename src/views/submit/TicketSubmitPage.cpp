/*
 * Takes a ticket through its last steps: checks, signature or signed attachment, description and
 * submission. Load makes one view model for the ticket and its KPI, and the cards are bound to
 * that model, so the click handlers mostly start model operations and let the bindings show the
 * outcome. Operations that can fail run through Prompts::Attempt, which reports the error. Signing
 * may happen in a separate window, whose model is tracked in _signing; leaving and submitting both
 * wait for its signature to be stored.
 */
#include "views/submit/TicketSubmitPage.h"

#include "services/App.h"
#include "services/AttachmentManager.h"
#include "ui/controls/Progress.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toggles.h"
#include "views/Prompts.h"
#include "views/StatusDisplay.h"
#include "views/TicketArrival.h"
#include "views/TicketSummary.h"
#include "views/submit/DropArea.h"
#include "views/submit/SubmitChecks.h"
#include "views/submit/TicketSignPage.h"

#include <QDropEvent>
#include <QMimeData>

namespace Velq {
namespace {

using Model = TicketSubmitPageViewModel;

/// The path of the first thing dragged; empty for text, a link and the like.
QString FirstFile(const QDropEvent& event)
{
    // With no URLs, value(0) gives an empty QUrl, which is not a local file, so the result is an
    // empty string. When three files are dragged, the first one counts and the others are ignored.
    const QUrl first = event.mimeData()->urls().value(0);
    return first.isLocalFile() ? first.toLocalFile() : QString();
}

bool IsAttachable(const QString& path)
{
    // The extension alone is not enough, as a folder can be named "scan.pdf". An empty path fails
    // isFile too, which Attachment_OnDrop relies on.
    return AttachmentManager::AllowedFileTypes.contains(AttachmentManager::FileType(path)) && QFileInfo(path).isFile();
}

QString LengthHint(const Text& text)
{
    // TooShort is the greatest length that is still refused, hence the + 1. If it were 9, the rule
    // would say 10; a text of 7 would add "3 more to go", while an empty one or one of 10 would
    // show the rule alone.
    const QString rule = QString("At least %1 characters").arg(Model::TooShort + 1);
    const qsizetype missing = Model::TooShort + 1 - text.Length();
    return text.IsNullOrEmpty() || missing <= 0 ? rule + "." : rule + QString(": %1 more to go.").arg(missing);
}

} // namespace

TicketSubmitPage::TicketSubmitPage()
{
    auto* title = Title("Submit ticket");
    auto* status = Make<Badge>("StatusBadge");
    auto* ring = Make<ProgressRing>("OrderLoadingProgressRing");
    auto* summary = Make<TicketSummary>("HeaderPanel");
    QWidget* body =
        Scrolling(Column({summary, SubmitChecks(_bind), Form(2, {SignatureCard(), SubmissionCard()}), Stretch()}));
    body->setObjectName("orderBody");
    // The body must be complete before it goes in: the DropArea's constructor turns off drops for
    // the children it finds at that moment. A text box added later could take a dropped file for
    // itself.
    PageGrid = Make<DropArea>("PageGrid", body);

    Compose({
        .Heading = Row({title, status, Stretch()}, 2 * Theme::Gap),
        .Commands = Commands(),
        .Body = Column({Align(ring, Qt::AlignHCenter), Grow(PageGrid)}),
        .Scrolls = false,
    });

    _bind.Text(title, [](Model& submit) { return "Submit ticket # " + submit.Ticket()->TicketNumber.OrEmpty(); });
    _bind.Visible(status, &Model::IsLoaded);
    _bind.OneWay([](Model& submit) { return submit.Ticket()->Status; },
                 [status](RemoteTicketStatus value) { status->Set(Format::Name(value), ToneOf(value)); });
    _bind.OneWay(&Model::IsNotLoaded, [ring](bool loading) { ring->setVisible(loading); });
    _bind.Visible(PageGrid, &Model::IsLoaded);
    _bind.Enabled(PageGrid, &Model::IsIdle);
    _bind.OneWay(&Model::Ticket, [summary](const Ref<FieldTicket>& ticket) { summary->Show(*ticket); });

    On(PageGrid, &DropArea::DragEnter, &TicketSubmitPage::Attachment_OnDragEnter);
    On(PageGrid, &DropArea::DragLeave, &TicketSubmitPage::Attachment_OnDragLeave);
    On(PageGrid, &DropArea::Drop, &TicketSubmitPage::Attachment_OnDrop);
}

CommandBar* TicketSubmitPage::Commands()
{
    auto* commands = Make<CommandBar>("mainCommandBar");
    OnClick(commands->Add("TicketButton", "Ticket", "receipt_long"), &TicketSubmitPage::TicketButton_Click);
    OnClick(commands->Add("KpiButton", "KPI", "fact_check"), &TicketSubmitPage::KpiButton_Click);
    OnClick(commands->Add("RefreshButton", "Refresh", "refresh"), &TicketSubmitPage::RefreshButton_Click);
    // The commands depend on loading, not on idleness, so they can be clicked during an upload.
    // OnNavigatingFrom then waits for the upload before the page is left.
    _bind.Enabled(commands, &Model::IsLoaded);
    return commands;
}

QWidget* TicketSubmitPage::SignatureCard()
{
    auto* sign = Make<Button>("SignButton", "Sign", "gesture");
    auto* attach = Make<Button>("AttachButton", "Attach", "attach_file");
    auto* open = Make<Button>("OpenDocumentButton", "Open", "open_in_new");
    auto* reset = Make<Button>("ResetButton", "Reset", "undo", ButtonKind::Danger);
    auto* hint = Make<TextBlock>("AttachmentHint", "", TextStyle::Body, Tone::Muted)->Wrapped();
    auto* send = Make<CheckBox>("SendSignatureEmailBox", "Send for signature by e-mail");
    auto* address = Make<TextBox>("SignatureEmailBox", WriteBack::OnEveryChange);
    auto* skip = Make<CheckBox>("SubmitUnsignedBox", "Submit without a signature");
    auto* reason = Make<TextBox>("UnsignedReasonBox");
    QWidget* addressField = Field("Signer's e-mail", address);
    // The empty text makes LengthHint return the plain rule, so this label stays fixed and does
    // not count along with the typing.
    QWidget* reasonField = Field("Why is there no signature? " + LengthHint({}), reason);
    open->setAccessibleName("Open the attached document");
    reset->setToolTip("Take the signature and the attached document off the ticket");

    QWidget* card = Card("Customer signature", Column({Flow({sign, attach, open, reset}, Theme::Gap), hint,
                                                       Column({send, addressField, skip, reasonField}, 0), Stretch()},
                                                      Theme::Gap));

    _bind.Visible(sign, &Model::NotSubmitted);
    _bind.Visible(attach, &Model::NotSubmitted);
    _bind.Visible(hint, &Model::NotSubmitted);
    _bind.Text(hint, [](Model& submit) {
        return IsEditable(submit.Ticket()->Status)
                   ? "Have the customer sign on screen, or attach a signed copy: a PDF or a picture, picked or dropped "
                     "on this page."
                   : "Reset takes the signature off, so that the ticket can be edited again.";
    });
    _bind.Visible(open, &Model::HasFile);
    _bind.Visible(reset, &Model::Signed);
    _bind.Enabled(reset, &Model::Signed);
    // Ticking a box writes to the model, and the model's property in turn shows the field below
    // it. The same goes for the reason and for the customer's address, so no click handler is
    // needed for them.
    _bind.TwoWay(send, &Model::SendSignatureEmail, &Model::SetSendSignatureEmail);
    _bind.Visible(send, &Model::NotSigned);
    // Visibility and enabling follow different properties: an unsigned ticket shows the box even
    // when the model does not allow sending at the moment.
    _bind.Enabled(send, &Model::CanSendForSignature);
    _bind.TwoWay(address, &Model::SignatureEmail, &Model::SetSignatureEmail);
    _bind.Visible(addressField, &Model::SendSignatureEmail);
    _bind.TwoWay(skip, &Model::SubmitUnsigned, &Model::SetSubmitUnsigned);
    _bind.Visible(skip, &Model::NotSigned);
    _bind.Enabled(skip, &Model::CanSkipSignature);
    _bind.TwoWay(reason, &Model::RequestUnsignedReason, &Model::SetRequestUnsignedReason);
    _bind.Visible(reasonField, &Model::SubmitUnsigned);
    _bind.Enabled(reason, &Model::NotSubmitted);

    OnClick(sign, &TicketSubmitPage::Sign_OnClick);
    OnClick(attach, &TicketSubmitPage::Attach_OnClick);
    OnClick(open, &TicketSubmitPage::OpenDocument_OnClick);
    OnClick(reset, &TicketSubmitPage::Reset_OnClick);
    return card;
}

QWidget* TicketSubmitPage::SubmissionCard()
{
    auto* sendCopy = Make<CheckBox>("SendCustomerEmailBox", "E-mail the customer a copy");
    auto* address = Make<TextBox>("CustomerEmailBox", WriteBack::OnEveryChange);
    // Writing back on every change lets the hint below count down as the customer's description is
    // typed, rather than when the box is left.
    auto* description = Make<TextArea>("SubmitDescriptionBox", 3, WriteBack::OnEveryChange);
    auto* length = Make<TextBlock>("DescriptionHint", "", TextStyle::Caption, Tone::Muted);
    auto* print = Make<Button>("PrintButton", "Print", "print");
    auto* submit = Make<Button>("SubmitTicketButton", "Submit", "send", ButtonKind::Primary);
    QWidget* addressField = Field("Customer's e-mail", address);

    QWidget* card =
        Card("Submission", Column({Field("Description", Column({description, length}, 4)),
                                   Column({sendCopy, addressField}, 0), Stretch(), Row({Stretch(), print, submit})},
                                  Theme::Gap));

    _bind.TwoWay(description, &Model::SubmitDescription, &Model::SetSubmitDescription);
    _bind.Text(length, [](Model& shown) { return LengthHint(shown.SubmitDescription()); });
    _bind.TwoWay(sendCopy, &Model::SendCustomerEmail, &Model::SetSendCustomerEmail);
    _bind.TwoWay(address, &Model::CustomerEmail, &Model::SetCustomerEmail);
    _bind.Visible(addressField, &Model::SendCustomerEmail);
    // These inputs are locked once the ticket is submitted. Print has no such binding and stays
    // usable.
    for (QWidget* input : QWidgetList{description, sendCopy, address})
        _bind.Enabled(input, &Model::NotSubmitted);
    _bind.Enabled(submit, &Model::ReadyToSubmit);

    OnClick(print, &TicketSubmitPage::Print_OnClick);
    OnClick(submit, &TicketSubmitPage::SubmitTicket_OnClick);
    return card;
}

void TicketSubmitPage::SetViewModel(Ref<TicketSubmitPageViewModel> value)
{
    if (value == _viewModel)
        return;
    // The member is set first and then passed on, because the parameter is empty after the move.
    // Handlers that run during SetSource also find the new model in _viewModel.
    _viewModel = std::move(value);
    _bind.SetSource(_viewModel);
    OnPropertyChanged("ViewModel");
}

Task<> TicketSubmitPage::OnNavigatedTo(NavigationEventArgs e)
{
    // The arguments are moved into Load's own parameter, which lives as long as that coroutine,
    // past its suspensions.
    return TicketArrival::LoadOrGoBack(this, Load(std::move(e)));
}

Task<bool> TicketSubmitPage::Load(NavigationEventArgs e)
{
    const Ref<FieldTicket> ticket = co_await TicketArrival::LoadTicket(e);
    if (!ticket)
        co_return false;
    SetViewModel(New<Model>(ticket, co_await App::Repository().Tickets().GetKpiAsync(ticket->LocalId)));
    // The page may have been left while the KPI was being read, and OnNavigatedFrom would then
    // have unregistered printing already. Registering without a frame would have no counterpart to
    // undo it.
    if (Frame())
        printHelper.Register();
    co_return true;
}

Task<bool> TicketSubmitPage::OnNavigatingFrom(NavigationEventArgs)
{
    // Without a model nothing was loaded, so there is nothing to save or wait for.
    if (!_viewModel)
        co_return true;
    // The next page must read the ticket with the document or signature that is being stored.
    co_await _viewModel->WhenIdle();
    // MayLeave is asked only when saving has failed, and it gets SaveChanges again for a retry. A
    // false result from both keeps the user on this page.
    if (!co_await SaveChanges() &&
        !co_await Prompts::MayLeave(this, "Ticket # " + _viewModel->Ticket()->TicketNumber.OrEmpty(),
                                    [this] { return SaveChanges(); }))
        co_return false;
    // This is reached even when the user leaves without saving the ticket, so a signature that
    // could not be stored can still stop the navigation.
    co_return co_await PendingSignatureStored();
}

Task<bool> TicketSubmitPage::PendingSignatureStored()
{
    // Going on would close the window on strokes that could not be stored.
    if (const auto signing = _signing.lock())
        co_return co_await signing->WhenSignatureSaved();
    // No signing model is alive, because no signature window was opened from here or its model is
    // gone, so nothing is pending.
    co_return true;
}

void TicketSubmitPage::OnNavigatedFrom()
{
    printHelper.Unregister();
    // Closing waits until the page has really been left; a navigation that OnNavigatingFrom
    // refuses leaves the signature window open.
    _windows.CloseWindowsIfOpen();
}

Task<bool> TicketSubmitPage::SaveChanges()
{
    // Text can be typed while a save is running. Committing the focused editor afterwards may mark
    // the model as modified again, and the loop then saves once more; it ends when a pass leaves
    // nothing new, or at the first failure.
    while (_viewModel->IsModified()) {
        if (!co_await Prompts::Attempt(this, _viewModel->SaveChanges(), "Unable to save",
                                       "There was an error saving your ticket:"))
            co_return false;
        CommitFocusedEditor(this);
    }
    co_return true;
}

Task<> TicketSubmitPage::Sign_OnClick()
{
    // The ticket is saved first, so that the customer signs what is stored. The frame is tested
    // after the wait, as the page may have been left in the meantime.
    if (co_await SaveChanges() && Frame())
        ShowSignWindow();
}

void TicketSubmitPage::ShowSignWindow()
{
    // There are three ways to go: without separate windows the sign page opens in this frame, an
    // open window is brought back, and otherwise a new one is opened and connected.
    if (!App::Settings().UseAppWindow()) {
        Navigate(Pages::TicketSign, _viewModel->Ticket());
    } else if (!_windows.SwitchToOpenWindow()) {
        const auto& signPage =
            static_cast<TicketSignPage&>(_windows.Open(*this, Pages::TicketSign, _viewModel->Ticket()));
        // This relies on the sign page having its model by the time Open returns; its
        // OnNavigatedTo sets the model ahead of its first co_await.
        _signing = signPage.ViewModel();
        On(&signPage, &TicketSignPage::SignatureUpdated, &TicketSubmitPage::SignatureUpdated);
    }
}

void TicketSubmitPage::SignatureUpdated(const Ref<FieldTicket>& ticket)
{
    _viewModel->ReloadSignatureData(ticket);
}

Task<> TicketSubmitPage::Reset_OnClick()
{
    // An open signature window would go on showing the names and strokes that are gone.
    if (co_await Prompts::Attempt(this, _viewModel->ResetSignature(), "Unable to save",
                                  "There was an error resetting the signature:"))
        _windows.CloseWindowsIfOpen();
}

Task<> TicketSubmitPage::Attach_OnClick()
{
    return Attaching(_viewModel->UploadNewFile());
}

void TicketSubmitPage::Attachment_OnDragEnter(QDropEvent* event)
{
    // DropArea reads the highlight as soon as the signal returns, so each branch must call
    // ShowFeedback before this handler ends. A ticket that cannot be edited, or a drag without a
    // local file, is refused with no caption; a file of the wrong type is refused with one.
    const QString file = FirstFile(*event);
    if (!IsEditable(_viewModel->Ticket()->Status) || file.isEmpty())
        PageGrid->ShowFeedback("", false);
    else if (IsAttachable(file))
        PageGrid->ShowFeedback("Attach This Signed Ticket", true);
    else
        PageGrid->ShowFeedback("This is not a valid attachment type!", false);
}

void TicketSubmitPage::Attachment_OnDragLeave()
{
    PageGrid->ShowFeedback("", false);
}

Task<> TicketSubmitPage::Attachment_OnDrop(QDropEvent* event)
{
    // Qt sends no leave event after a drop, so the caption is taken down here.
    Attachment_OnDragLeave();
    const QString file = FirstFile(*event);
    if (!IsEditable(_viewModel->Ticket()->Status) || !IsAttachable(file))
        co_return;
    // The event belongs to Qt and lasts no longer than the drop handler, so it must be accepted
    // before the first co_await. DropArea has set it to ignored, and returning early leaves it so.
    event->accept();
    co_await Attaching(_viewModel->UploadSelectedFile(file));
}

Task<> TicketSubmitPage::Attaching(Task<> upload)
{
    // Picked and dropped files meet here, so both report a failed upload in the same words.
    co_await Prompts::Attempt(this, std::move(upload), "Unable to save", "There was an error attaching the document:");
}

Task<> TicketSubmitPage::SubmitTicket_OnClick()
{
    // Submit is wrapped as a whole, so an error thrown while waiting for the signature is reported
    // like one from the submission itself.
    co_await Prompts::Attempt(this, Submit(), "Unable to save", "There was an error submitting your ticket:");
}

Task<> TicketSubmitPage::Submit()
{
    // The customer's signature goes with the ticket even when its Save came only just before.
    if (co_await PendingSignatureStored())
        co_await _viewModel->SubmitTicket([this] { OnSubmitTicketComplete(); });
}

void TicketSubmitPage::OnSubmitTicketComplete()
{
    Navigate(Pages::Dashboard, {}, Transition::SlideFromBottom);
}

Task<> TicketSubmitPage::Print_OnClick()
{
    // As it is now: the customer's copy must show the signature given here, and none that was reset.
    return printHelper.PrintAsync(_viewModel->Ticket());
}

void TicketSubmitPage::RefreshButton_Click()
{
    // Runs the checks again on the model in hand, and the cards from SubmitChecks follow through
    // their bindings.
    _viewModel->ValidateKpiComplete();
    _viewModel->ValidateTicketComplete();
    _viewModel->ValidateSignature();
}

void TicketSubmitPage::TicketButton_Click()
{
    // The detail and KPI pages are given the ticket's id, unlike the sign page, which expects the
    // ticket itself.
    Navigate(Pages::TicketDetail, _viewModel->Ticket()->LocalId);
}

void TicketSubmitPage::KpiButton_Click()
{
    Navigate(Pages::Kpi, _viewModel->Ticket()->LocalId);
}

} // namespace Velq
