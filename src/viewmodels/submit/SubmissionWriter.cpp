/*
 * Stores a ticket's typed fields, with or without a further change, through a callback applied to
 * the stored ticket. Both forms of Save go through Write, which turns errors into one exception
 * type and brings the stored server id and status back into memory.
 */
#include "viewmodels/submit/SubmissionWriter.h"

#include "core/Format.h"
#include "services/App.h"
#include "viewmodels/TicketSavingException.h"

namespace Velq::SubmissionWriter {
namespace {

void CopyTypedFields(const FieldTicket& from, FieldTicket& to)
{
    const auto copy = [&](auto... members) { ((to.*members = from.*members), ...); };
    using T = FieldTicket;
    copy(&T::SubmitDescription, &T::CustomerEmail, &T::SendCustomerEmail, &T::SignatureEmail, &T::SendSignatureEmail,
         &T::CustomerSignatureSkipped, &T::CustomerSignatureSkippedReason, &T::CustomerSignatureName,
         &T::CustomerSignatureLastName, &T::CustomerCoding);
}

Task<> Write(Ref<FieldTicket> ticket, Change write)
{
    Ref<FieldTicket> stored;
    try {
        stored = co_await App::Repository().Tickets().UpdateSignatureAsync(ticket->LocalId, std::move(write));
    } catch (...) {
        throw TicketSavingException::FromCurrent();
    }
    if (!stored)
        throw TicketSavingException("The ticket is no longer on this device.");
    ticket->ServerId = stored->ServerId;
    ticket->Status = stored->Status;
}

} // namespace

Task<> Save(Ref<FieldTicket> ticket)
{
    return Write(ticket, [typed = *ticket](FieldTicket& stored) { CopyTypedFields(typed, stored); });
}

Task<> Save(Ref<FieldTicket> ticket, Change change, std::optional<RemoteTicketStatus> knownStatus)
{
    // Shared, because the callback sets it and this coroutine reads it after the write.
    const auto refused = std::make_shared<bool>();
    co_await Write(ticket, [typed = *ticket, change, knownStatus, refused](FieldTicket& stored) {
        *refused = IsSent(stored.Status) && stored.Status != knownStatus;
        if (*refused)
            return;
        // The order counts: `change` may clear a typed field, as resetting the signature does with
        // the name.
        CopyTypedFields(typed, stored);
        change(stored);
    });
    if (*refused)
        throw TicketSavingException("The ticket's status is now " + Format::Name(ticket->Status) +
                                    ". Nothing was changed.");
    // This is its second run, so it must give the same result as in the store.
    change(*ticket);
}

} // namespace Velq::SubmissionWriter
