#pragma once

#include "model/Kpi.h"
#include "viewmodels/submit/SubmissionViewModel.h"

namespace Velq {

class AttachmentManager;

/// Checks that a ticket, its questionnaire and its signature are complete, and sends it off. A step that fails leaves
/// the ticket as it was.
class TicketSubmitPageViewModel : public SubmissionViewModel
{
public:
    /// The description, and the reason for a missing signature, must be longer than this many characters.
    static constexpr int TooShort = 10;

    /// `entry` is null for a ticket without a questionnaire.
    TicketSubmitPageViewModel(Ref<FieldTicket> ticket, Ref<KPIEntry> entry);

    void SetTicket(Ref<FieldTicket> value) { Set(_ticket, std::move(value), "Ticket"); }
    const Ref<KPIEntry>& KpiEntry() const { return _kpiEntry; }
    void SetKpiEntry(Ref<KPIEntry> value) { Set(_kpiEntry, std::move(value), "KpiEntry"); }

    bool TicketComplete() const { return _ticketComplete; }
    bool NotTicketComplete() const { return !_ticketComplete; }
    void SetTicketComplete(bool value);
    QString TicketMessage() const { return _ticketMessage; }
    void SetTicketMessage(const QString& value) { Set(_ticketMessage, value, "TicketMessage"); }

    bool KpiComplete() const { return _kpiComplete; }
    bool NotKpiComplete() const { return !_kpiComplete; }
    void SetKpiComplete(bool value);
    QString KpiMessage() const { return _kpiMessage; }
    void SetKpiMessage(const QString& value) { Set(_kpiMessage, value, "KpiMessage"); }

    bool SignatureComplete() const { return _signatureComplete; }
    bool NotSignatureComplete() const { return !_signatureComplete; }
    void SetSignatureComplete(bool value);
    QString SignatureMessage() const { return _signatureMessage; }
    void SetSignatureMessage(const QString& value) { Set(_signatureMessage, value, "SignatureMessage"); }

    bool HasFile() const { return _hasFile; }
    void SetHasFile(bool value) { Set(_hasFile, value, "HasFile"); }
    /// The ticket carries a drawn signature or a signed document.
    bool Signed() const { return _signed; }
    bool NotSigned() const { return !_signed; }
    void SetSigned(bool value);

    bool NotSubmitted() const { return !SubmissionWriter::IsSent(_ticket->Status); }
    bool CanSendForSignature() const { return !_signed && !_ticket->CustomerSignatureSkipped; }
    bool CanSkipSignature() const { return !_signed && !_ticket->SendSignatureEmail; }
    bool ReadyToSubmit() const;

    Text SubmitDescription() const { return _ticket->SubmitDescription; }
    void SetSubmitDescription(const Text& value);
    Text CustomerEmail() const { return _ticket->CustomerEmail; }
    void SetCustomerEmail(const Text& value);
    bool SendCustomerEmail() const { return _ticket->SendCustomerEmail; }
    void SetSendCustomerEmail(bool value);
    Text SignatureEmail() const { return _ticket->SignatureEmail; }
    void SetSignatureEmail(const Text& value);
    bool SendSignatureEmail() const { return _ticket->SendSignatureEmail; }
    void SetSendSignatureEmail(bool value);
    bool SubmitUnsigned() const { return _ticket->CustomerSignatureSkipped; }
    void SetSubmitUnsigned(bool value);
    Text RequestUnsignedReason() const { return _ticket->CustomerSignatureSkippedReason; }
    void SetRequestUnsignedReason(const Text& value);

    void ValidateTicketComplete();
    void ValidateKpiComplete();
    void ValidateSignature();

    /// Stores what was typed, if anything was.
    Task<> SaveChanges();
    /// Makes the ticket Pending and asks for a synchronisation. False when the description is too short.
    Task<bool> SubmitTicket(std::function<void()> onComplete);
    /// Takes the signature and the document off the ticket, which can then be edited again.
    Task<> ResetSignature();

    /// Has the user pick the signed document.
    Task<> UploadNewFile();
    Task<> UploadSelectedFile(Text file);
    Task<> OpenFile();

    /// Takes up what the signature page did, on a later turn of the event loop.
    void ReloadSignatureData(Ref<FieldTicket> ticket);
    /// The same with the ticket as it is stored.
    Task<> ReloadSignatureData();

private:
    template <class T>
    bool Edit(T& stored, const T& value, std::initializer_list<const char*> names)
    {
        if (std::exchange(stored, value) == value)
            return false;
        OnPropertiesChanged(names);
        SetIsModified(true);
        return true;
    }

    Task<> Attach(AttachmentManager& attachments, Task<Text> copy);

    Ref<KPIEntry> _kpiEntry;
    bool _ticketComplete = false;
    QString _ticketMessage;
    bool _kpiComplete = false;
    QString _kpiMessage;
    bool _signatureComplete = false;
    QString _signatureMessage;
    bool _hasFile = false;
    bool _signed = false;
};

} // namespace Velq
