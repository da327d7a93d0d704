#pragma once

#include "core/Error.h"
#include "core/Members.h"
#include "sync/protocol/Messages.h"

#include <algorithm>

// Helpers for the transfer objects that the practice company is made of.
namespace Velq::Practice {

/// Calls `visit` with the record and with every row under it, however deep.
template <class T, class Visit>
void ForEachRecord(T& record, const Visit& visit)
{
    visit(record);
    ForEachMember<std::remove_const_t<T>>([&](auto member) {
        auto& value = record.*member.pointer;
        if constexpr (requires { value.Items(); }) {
            for (auto& row : value)
                ForEachRecord(row, visit);
        }
    });
}

/// Throws ArgumentError when no record has this server id.
template <class Records>
auto& ById(Records& records, int serverId)
{
    const auto found = std::ranges::find(records, serverId, &SyncDataModel::ServerId);
    if (found == records.end())
        throw ArgumentError(QString("The practice company has no record %1.").arg(serverId));
    return *found;
}

/// Works out what the server adds to a ticket whose rows have their ids: the shifts' links by id, and the sums.
void CompleteTicket(FieldTicketDTO& ticket);

} // namespace Velq::Practice
