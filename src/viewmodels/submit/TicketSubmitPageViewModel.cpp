/*
 * Decides whether a ticket may be submitted, and carries out the submit, the signature reset and
 * the attaching of a signature file. Three validators look at the ticket, its KPI entry and the
 * signature, and each leaves a flag and a message; ReadyToSubmit combines the flags with the
 * status and the description. Setters whose field bears on the signature rerun that check. The
 * steps that change the status hold a _steps entry while they are being stored, and write through
 * SubmissionWriter.
 */
#include "viewmodels/submit/TicketSubmitPageViewModel.h"

#include "core/Log.h"
#include "services/App.h"
#include "services/AttachmentManager.h"

namespace Velq {
namespace {

using enum RemoteTicketStatus;

struct Rule
{
    // True when the rule is broken. The conditions of a list are worked out before Complaints
    // runs, so whatever they dereference has to be checked beforehand.
    bool Fails;
    const char* Message;
};

/// A line for each rule that fails.
QString Complaints(std::initializer_list<Rule> rules)
{
    QString lines;
    for (const Rule& rule : rules) {
        if (rule.Fails)
            lines += QString(rule.Message) + "\r\n";
    }
    return lines;
}

// An explanation is asked for only when its flag or time calls for it. An entry that is on time
// and has nothing set but a hot shot without an item gives the single hot shot line; item and
// explanation are both needed there.
QString MissingExplanations(const KPIEntry& kpi)
{
    return Complaints({
        {!kpi.OnTime && kpi.HowLateExplanation.IsNullOrEmpty(), "Please explain why you were late!"},
        {kpi.NPTKeltrionTicks != 0 && kpi.NPTKeltrionExplanation.IsNullOrEmpty(),
         "Please explain the NPT Keltrion Time!"},
        {kpi.NPTCustomerTicks != 0 && kpi.NPTCustomerExplanation.IsNullOrEmpty(),
         "Please explain the NPT Customer Time!"},
        {kpi.HotShot && (kpi.HotShotItem.IsNullOrEmpty() || kpi.HotShotExplanation.IsNullOrEmpty()),
         "Please detail the Hot Shot Item!"},
        {kpi.FluidLost && kpi.FluidAmount.IsNullOrEmpty(), "Please explain the Fluid Lost!"},
        {kpi.Injury && kpi.InjuryDescription.IsNullOrEmpty(), "Please explain the Injury!"},
        {kpi.VehicleIncident && kpi.VehicleIncidentExplanation.IsNullOrEmpty(), "Please explain the Vehicle Incident!"},
        {kpi.OtherIncident && kpi.OtherIncidentExplanation.IsNullOrEmpty(), "Please explain the Other Incident!"},
    });
}

} // namespace

TicketSubmitPageViewModel::TicketSubmitPageViewModel(Ref<FieldTicket> ticket, Ref<KPIEntry> entry)
    : SubmissionViewModel(std::move(ticket)), _kpiEntry(std::move(entry))
{
    // The checks come before SetIsLoaded, until which SetIsModified is ignored, so nothing done
    // here can count as an edit.
    ValidateKpiComplete();
    ValidateTicketComplete();
    ValidateSignature();
    SetIsLoaded(true);
}

void TicketSubmitPageViewModel::SetTicketComplete(bool value)
{
    if (Set(_ticketComplete, value, "TicketComplete"))
        OnPropertiesChanged({"ReadyToSubmit", "NotTicketComplete"});
}

void TicketSubmitPageViewModel::SetKpiComplete(bool value)
{
    if (Set(_kpiComplete, value, "KpiComplete"))
        OnPropertiesChanged({"ReadyToSubmit", "NotKpiComplete"});
}

void TicketSubmitPageViewModel::SetSignatureComplete(bool value)
{
    if (Set(_signatureComplete, value, "SignatureComplete"))
        OnPropertiesChanged({"ReadyToSubmit", "NotSignatureComplete"});
}

void TicketSubmitPageViewModel::SetSigned(bool value)
{
    if (Set(_signed, value, "Signed"))
        OnPropertiesChanged({"NotSigned", "CanSendForSignature", "CanSkipSignature"});
}

bool TicketSubmitPageViewModel::ReadyToSubmit() const
{
    return _kpiComplete && _ticketComplete && _signatureComplete &&
           (IsEditable(_ticket->Status) || _ticket->Status == RemoteTicketStatus::Signed) &&
           _ticket->SubmitDescription.Length() > TooShort;
}

void TicketSubmitPageViewModel::SetSubmitDescription(const Text& value)
{
    // No validator looks at the description; ReadyToSubmit reads it directly and so is announced
    // along with it.
    Edit(_ticket->SubmitDescription, value, {"SubmitDescription", "ReadyToSubmit"});
}

void TicketSubmitPageViewModel::SetCustomerEmail(const Text& value)
{
    if (Edit(_ticket->CustomerEmail, value, {"CustomerEmail"}))
        ValidateSignature();
}

void TicketSubmitPageViewModel::SetSendCustomerEmail(bool value)
{
    Edit(_ticket->SendCustomerEmail, value, {"SendCustomerEmail"});
}

void TicketSubmitPageViewModel::SetSignatureEmail(const Text& value)
{
    if (Edit(_ticket->SignatureEmail, value, {"SignatureEmail"}))
        ValidateSignature();
}

void TicketSubmitPageViewModel::SetSendSignatureEmail(bool value)
{
    if (Edit(_ticket->SendSignatureEmail, value, {"SendSignatureEmail", "CanSkipSignature"}))
        ValidateSignature();
}

void TicketSubmitPageViewModel::SetSubmitUnsigned(bool value)
{
    if (Edit(_ticket->CustomerSignatureSkipped, value, {"SubmitUnsigned", "CanSendForSignature"}))
        ValidateSignature();
}

void TicketSubmitPageViewModel::SetRequestUnsignedReason(const Text& value)
{
    if (Edit(_ticket->CustomerSignatureSkippedReason, value, {"RequestUnsignedReason"}))
        ValidateSignature();
}

void TicketSubmitPageViewModel::ValidateTicketComplete()
{
    const QString complaints = Complaints({
        {!_ticket->CompanyId, "Company is required!"},
        {_ticket->LocationId == 0, "Shop Location is required!"},
        {_ticket->JobTypeId == 0, "Job Type is required!"},
        {_ticket->WellName.IsNull(), "Well Name is required!"},
    });
    SetTicketComplete(complaints.isEmpty());
    SetTicketMessage(complaints);
}

void TicketSubmitPageViewModel::ValidateKpiComplete()
{
    // A skipped KPI counts as complete only with a reason; without one the entry is judged as
    // usual.
    if (_ticket->KPISkipped && !_ticket->KPIReason.IsNullOrEmpty()) {
        SetKpiComplete(true);
        SetKpiMessage("KPI Skipped: " + _ticket->KPIReason.OrEmpty());
        return;
    }
    // Late with a time of 0 counts as not filled out. Late with a time but no explanation passes
    // this test, and MissingExplanations then asks for the reason. The test also keeps a null
    // entry from being dereferenced.
    const bool filledOut = _kpiEntry && (_kpiEntry->OnTime || _kpiEntry->HowLateTicks != 0);
    const QString complaints = filledOut ? MissingExplanations(*_kpiEntry) : "KPI Not Filled Out!";
    SetKpiComplete(complaints.isEmpty());
    SetKpiMessage(complaints);
}

void TicketSubmitPageViewModel::ValidateSignature()
{
    const FieldTicket& ticket = *_ticket;
    const bool drawn = !ticket.CustomerSignatureEncoded.IsNullOrEmpty();
    const bool attached = !ticket.CustomerSignatureFile.IsNullOrEmpty();

    QString settled;
    if (drawn)
        settled = "Ticket Signed";
    else if (attached)
        settled = "Signature Attached";
    else if (ticket.SendSignatureEmail && ticket.SignatureEmail.Length() > 3 && ticket.SignatureEmail.Contains("@"))
        settled = "Skipped: Sending for signature on submit!";
    else if (ticket.CustomerSignatureSkipped && ticket.CustomerSignatureSkippedReason.Length() > TooShort)
        settled = "Skipped: " + ticket.CustomerSignatureSkippedReason.OrEmpty();

    SetSignatureMessage(settled.isEmpty() ? "Not Yet Signed" : settled);
    SetSignatureComplete(!settled.isEmpty());
    // Sending for a signature or skipping it completes the check without the ticket being signed.
    SetSigned(drawn || attached);
    SetHasFile(attached);
}

Task<> TicketSubmitPageViewModel::SaveChanges()
{
    if (IsModified())
        co_await Saved(SubmissionWriter::Save(_ticket));
}

Task<bool> TicketSubmitPageViewModel::SubmitTicket(std::function<void()> onComplete)
{
    if (_ticket->SubmitDescription.Length() < TooShort)
        co_return false;
    Log::Information("Submitting Ticket " + _ticket->TicketNumber.OrEmpty());
    {
        // The block ends this step before the sync is signalled and onComplete is called. If the
        // save throws, neither happens.
        const auto submitting = _steps.Begin();
        // No known status is passed, so a ticket already Pending, Submitted or Approved in the
        // store is refused.
        co_await Saved(SubmissionWriter::Save(_ticket, [](FieldTicket& ticket) { ticket.Status = Pending; }));
    }
    App::SignalBackgroundSync();
    if (onComplete)
        onComplete();
    co_return true;
}

Task<> TicketSubmitPageViewModel::ResetSignature()
{
    const auto resetting = _steps.Begin();
    // Runs after the typed fields are copied, so the names cleared here stay cleared.
    const auto reset = [](FieldTicket& ticket) {
        ticket.CustomerSignatureEncoded = nullptr;
        ticket.CustomerSignatureName = nullptr;
        ticket.CustomerSignatureLastName = nullptr;
        ticket.CustomerSignatureFile = nullptr;
        ticket.CustomerSignatureDate.reset();
        ticket.Status = CorrectionRequired;
    };
    // Passing the status held here lets even a sent ticket be reset, as long as the store agrees:
    // Submitted here but Approved in the store is refused.
    co_await Saved(SubmissionWriter::Save(_ticket, reset, _ticket->Status));
    ValidateSignature();
}

Task<> TicketSubmitPageViewModel::UploadNewFile()
{
    AttachmentManager attachments;
    co_await Attach(attachments, attachments.SelectSignatureAttachmentAsync(ToString(_ticket->LocalId)));
}

Task<> TicketSubmitPageViewModel::UploadSelectedFile(Text file)
{
    AttachmentManager attachments;
    co_await Attach(attachments, attachments.UploadSignatureAttachmentAsync(ToString(_ticket->LocalId), file));
}

// `attachments` is a reference used across awaits; both callers keep the object in their own
// frames until this has ended.
Task<> TicketSubmitPageViewModel::Attach(AttachmentManager& attachments, Task<Text> copy)
{
    const auto attaching = _steps.Begin();
    if (const Text name = co_await copy; !name.IsNull()) {
        co_await attachments.KeepIfRecorded(Saved(SubmissionWriter::Save(_ticket, [name](FieldTicket& ticket) {
            ticket.CustomerSignatureFile = name;
            ticket.Status = RemoteTicketStatus::Signed;
        })));
    }
    ValidateSignature();
}

Task<> TicketSubmitPageViewModel::OpenFile()
{
    // A copy, because the ticket may change or be replaced while the file is being opened.
    const Text name = _ticket->CustomerSignatureFile;
    if (!name.IsNullOrEmpty() && !co_await AttachmentManager().LaunchAttachmentAsync(name.OrEmpty()))
        App::NotifyUser("No application could open " + name.OrEmpty() + ".", NotifyType::ErrorMessage);
}

void TicketSubmitPageViewModel::ReloadSignatureData(Ref<FieldTicket> ticket)
{
    // The work is queued on the dispatcher, so the captured shared pointer keeps the view model
    // alive until it has run. The checks come after SetTicket so that they judge the new ticket.
    dispatcherQueue.TryEnqueue([this, keepAlive = shared_from_this(), ticket = std::move(ticket)] {
        SetTicket(ticket);
        ValidateTicketComplete();
        ValidateSignature();
        OnPropertyChanged("CustomerEmail");
    });
}

Task<> TicketSubmitPageViewModel::ReloadSignatureData()
{
    if (Ref<FieldTicket> ticket = co_await App::Repository().Tickets().GetAsync(_ticket->LocalId))
        ReloadSignatureData(std::move(ticket));
}

} // namespace Velq
