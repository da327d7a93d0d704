#pragma once

#include "services/App.h"
#include "support/Testing.h"

namespace Velq::Testing {

/// The practice data's first ticket: a draft for a perforating job, without questionnaire or signature.
inline constexpr auto PracticeDraft = "12-10458";

/// The ticket as the running application's store holds it now, with its rows. Throws when there is none.
inline Ref<FieldTicket> StoredTicket(const QString& number = PracticeDraft)
{
    ITicketRepository& tickets = App::Repository().Tickets();
    for (const auto& header : Await(tickets.GetAsync())) {
        if (header->TicketNumber == Text(number))
            return Await(tickets.GetAsync(header->LocalId));
    }
    throw std::runtime_error("There is no ticket " + number.toStdString());
}

/// Changes the stored header behind the back of whatever shows it, as the sync process does.
inline void ChangeStoredTicket(const std::function<void(FieldTicket&)>& change, const QString& number = PracticeDraft)
{
    Await(App::Repository().Tickets().UpdateSignatureAsync(StoredTicket(number)->LocalId, change));
}

inline Ref<KPIEntry> StoredKpi(const QString& number = PracticeDraft)
{
    return Await(App::Repository().Tickets().GetKpiAsync(StoredTicket(number)->LocalId));
}

} // namespace Velq::Testing
