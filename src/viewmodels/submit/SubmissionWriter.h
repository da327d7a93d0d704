#pragma once

#include "core/Task.h"
#include "model/FieldTicket.h"

/// How the submit and signature pages store a ticket.
///
/// The sync process may upload or change the ticket while they show it, so they never write the header from memory.
/// Each write takes along only what can be typed on them, and `ticket` then takes the stored status. A failure is a
/// TicketSavingException.
namespace Velq::SubmissionWriter {

/// Runs on the database's thread too, so it captures by value.
using Change = std::function<void(FieldTicket&)>;

/// The ticket is on its way to the office, or there.
constexpr bool IsSent(RemoteTicketStatus status)
{
    using enum RemoteTicketStatus;
    return status == Pending || status == Submitted || status == Approved;
}

Task<> Save(Ref<FieldTicket> ticket);

/// Also makes `change`: in the store, and only after that in `ticket`. Refused for a ticket that has been sent, unless
/// it stands at `knownStatus`.
Task<> Save(Ref<FieldTicket> ticket, Change change, std::optional<RemoteTicketStatus> knownStatus = {});

} // namespace Velq::SubmissionWriter
