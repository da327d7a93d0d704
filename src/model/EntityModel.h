#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/Ref.h"
#include "core/Text.h"
#include "model/EntitiesFwd.h"
#include "model/Enumerations.h"

#include <boost/describe/class.hpp>

#include <concepts>
#include <optional>

// An entity is a plain struct. The members that its BOOST_DESCRIBE_STRUCT lists are its table's columns. The others
// (Ref, BackRef, Rows) lead to related records: they are never stored, and stay null until a repository fills them.

namespace Velq {

/// Base of the records that have a key on the device.
struct LocalEntityModel
{
    /// The primary key; empty until the record is first saved.
    Guid LocalId;
    /// 0 until the server knows the record.
    int ServerId = 0;
};
BOOST_DESCRIBE_STRUCT(LocalEntityModel, (), (LocalId, ServerId))

/// Base of the records that the server owns.
struct RemoteEntityModel
{
    /// The primary key; never generated on the device.
    int ServerId = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteEntityModel, (), (ServerId))

/// What the editable rows of a ticket have in common.
struct IFieldTicketRowItem
{
    /// The owning ticket's LocalId.
    Guid TicketId;
};
BOOST_DESCRIBE_STRUCT(IFieldTicketRowItem, (), (TicketId))

/// Anything matched by its key on the device: local entities and their list rows.
template <class T>
concept ILocalEntityModel = std::same_as<decltype(T::LocalId), Guid>;

/// Anything matched by its key on the server.
template <class T>
concept IRemoteEntityModel = std::derived_from<T, RemoteEntityModel>;

} // namespace Velq
