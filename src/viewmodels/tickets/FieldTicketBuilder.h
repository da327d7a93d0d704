#pragma once

#include "model/Entities.h"

/// Makes new, unsaved drafts. Each call uses up a ticket number.
namespace Velq::FieldTicketBuilder {

/// A blank ticket, dated today.
Ref<FieldTicket> CreateFieldTicket();
/// With the order's customer, well, dates, first shop and first job type, and none of its rows.
Ref<FieldTicket> CreateFieldTicket(const Ref<JobOrder>& order);

} // namespace Velq::FieldTicketBuilder
