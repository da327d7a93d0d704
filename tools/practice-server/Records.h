#pragma once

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

/// The first record whose `member` has this value. Throws std::out_of_range when there is none.
template <class Records, class Member, class Value>
auto& Lookup(Records& records, Member member, const Value& value)
{
    for (auto& record : records) {
        if (record.*member == value)
            return record;
    }
    throw std::out_of_range("The practice company has no such record.");
}

template <class Records>
auto& ById(Records& records, int serverId)
{
    return Lookup(records, &SyncDataModel::ServerId, serverId);
}

/// Works out what the server adds to a ticket whose rows have their ids: the shifts' links by id, and the sums.
void CompleteTicket(FieldTicketDTO& ticket);

} // namespace Velq::Practice
