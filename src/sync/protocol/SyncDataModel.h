#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/Ref.h"
#include "core/Text.h"
#include "model/Enumerations.h"

#include <boost/describe/class.hpp>

#include <optional>

// A transfer object is a plain value. The members that its BOOST_DESCRIBE_STRUCT lists are its JSON members, under
// exactly those names, so renaming one changes the protocol.

namespace Velq {

/// Base of the transfer objects. On its own, it tells which server id an uploaded record received.
struct SyncDataModel
{
    /// The device's key; empty for the kinds that the server owns.
    Guid LocalId;
    /// 0 for a record the server has not seen.
    int ServerId = 0;
};
BOOST_DESCRIBE_STRUCT(SyncDataModel, (), (LocalId, ServerId))

} // namespace Velq
