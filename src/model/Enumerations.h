/*
 * Defines the numbered states and kinds that the records use, each followed by a Boost.Describe
 * list that makes its enumerator names available to code at compile time. The lists are kept by
 * hand: a new enumerator has to be added to its list as well, or code that walks the description
 * will not see it.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Velq {

// The store and the server hold these by number, so the values, gaps included, never change.

enum class RemoteTicketStatus {
    Draft = 0,
    Pending = 1,
    Submitted = 2,
    CorrectionRequired = 3,
    Approved = 4,
    Signed = 5
};
BOOST_DESCRIBE_ENUM(RemoteTicketStatus, Draft, Pending, Submitted, CorrectionRequired, Approved, Signed)

enum class JobOrderStatus { Draft = 0, Open = 1, Completed = 2, Closed = 3, InProgress = 5, Void = 10 };
// The numbers skip from 3 to 5 and then to 10, so they can't serve as an array index or be checked
// by range alone.
BOOST_DESCRIBE_ENUM(JobOrderStatus, Draft, Open, Completed, Closed, InProgress, Void)

enum class Status { Inactive = 0, Active = 1 };
BOOST_DESCRIBE_ENUM(Status, Inactive, Active)

enum class PriceRules { Straight = 0, MinimumTotal = 1, MinimumQuantity = 2, Threshold = 3, PackageThreshold = 4 };
BOOST_DESCRIBE_ENUM(PriceRules, Straight, MinimumTotal, MinimumQuantity, Threshold, PackageThreshold)

enum class DiscountType { None = 0, Percent = 1, Amount = 2 };
BOOST_DESCRIBE_ENUM(DiscountType, None, Percent, Amount)

enum class ToolType {
    None = 0,
    Logging = 1,
    Freepoint = 2,
    Cutter = 5,
    Detonator = 9,
    Packer = 3,
    PowerCharge = 11,
    FiringHead = 4
};
// This follows the order of the declaration, which is not numeric: Packer is 3 but comes after
// Detonator, which is 9.
BOOST_DESCRIBE_ENUM(ToolType, None, Logging, Freepoint, Cutter, Detonator, Packer, PowerCharge, FiringHead)

enum class EquipmentType { Truck = 0, Crane = 1, Trailer = 2, Other = 3 };
BOOST_DESCRIBE_ENUM(EquipmentType, Truck, Crane, Trailer, Other)

enum class FieldType { Text = 0, Number = 1, List = 2 };
BOOST_DESCRIBE_ENUM(FieldType, Text, Number, List)

enum class JobAssignmentType { Basic = 0, Complex = 1 };
BOOST_DESCRIBE_ENUM(JobAssignmentType, Basic, Complex)

enum class MergedRecordType { Customer = 0 };
BOOST_DESCRIBE_ENUM(MergedRecordType, Customer)

/// Only a draft, or a ticket the office has sent back, may be changed.
constexpr bool IsEditable(RemoteTicketStatus status)
{
    // The two states are compared one by one because they are not neighbours: Pending (1) and
    // Submitted (2) lie between Draft (0) and CorrectionRequired (3).
    return status == RemoteTicketStatus::Draft || status == RemoteTicketStatus::CorrectionRequired;
}

} // namespace Velq
