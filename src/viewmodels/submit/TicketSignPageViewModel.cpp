/*
 * Takes the customer's entries into the ticket and signs it: SaveSignature compares the totals,
 * turns the strokes into a picture and hands that to SaveEncodedSignature, which stores it with
 * date and status. WhenSignatureSaved lets a caller wait for this and learn the outcome.
 */
#include "viewmodels/submit/TicketSignPageViewModel.h"

#include "services/App.h"
#include "services/AttachmentManager.h"
#include "viewmodels/TicketSavingException.h"

namespace Velq {

TicketSignPageViewModel::TicketSignPageViewModel(Ref<FieldTicket> ticket) : SubmissionViewModel(std::move(ticket))
{
    for (const auto& line : _ticket->LineItems)
        _lineItems.Add(New<FieldTicketLineItemViewModel>(_ticket->LocalId, line));
    SetIsLoaded(true);
}

void TicketSignPageViewModel::Edit(Text& stored, const Text& value, const char* name)
{
    // The exchange writes first and compares the old text afterwards, so an unchanged value marks
    // nothing as modified.
    if (std::exchange(stored, value) == value)
        return;
    SetIsModified(true);
    OnPropertyChanged(name);
}

Task<> TicketSignPageViewModel::SaveSignature(Ref<InkStrokeContainer> strokes)
{
    const auto signing = _steps.Begin();
    // Stays false if anything below throws, and a caller waiting in WhenSignatureSaved then gets
    // false.
    _signatureStored = false;
    // A sync may have brought other lines or prices than those the customer is looking at.
    if (const auto stored = co_await App::Repository().Tickets().GetAsync(_ticket->LocalId);
        stored && Pricing::Total(*stored) != Total())
        throw TicketSavingException("The ticket's total has changed. Open the ticket again before it is signed.");
    AttachmentManager attachments;
    const Text encoded = co_await attachments.SaveSignatureImageAsync(ToString(_ticket->LocalId), strokes);
    co_await attachments.KeepIfRecorded(SaveEncodedSignature(encoded));
    _signatureStored = true;
}

Task<bool> TicketSignPageViewModel::WhenSignatureSaved()
{
    if (IsIdle())
        co_return true;
    co_await WhenIdle();
    co_return _signatureStored;
}

Task<> TicketSignPageViewModel::SaveEncodedSignature(Text encoded)
{
    if (encoded.IsNullOrEmpty())
        throw TicketSavingException("There is no picture of the signature.");
    // The time is taken once, since the callback runs on the stored ticket and again on the one in
    // memory; both get the same date.
    co_await Saved(SubmissionWriter::Save(_ticket, [encoded, now = DateTime::UtcNow()](FieldTicket& ticket) {
        ticket.CustomerSignatureEncoded = encoded;
        ticket.CustomerSignatureDate = now;
        ticket.Status = RemoteTicketStatus::Signed;
    }));
}

} // namespace Velq
