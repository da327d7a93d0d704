/*
 * Defines the messages in which job orders travel, one structure for the order and one for each
 * kind of row it holds. The JSON code has no knowledge of these types beyond their
 * BOOST_DESCRIBE_STRUCT lists, which it walks to find the members and their keys. A member
 * therefore has to be both declared and listed, under the exact name used on the wire.
 */
#pragma once

#include "sync/protocol/SyncDataModel.h"

namespace Velq {

/// A crew member planned for an order.
struct JobOrderEmployeeDTO : SyncDataModel
{
    // Optional members accept a JSON null and become empty, while a plain int such as ProductId
    // refuses it.
    std::optional<int> EmployeeId;
    Text EmployeeFullName;
    std::optional<DateTime> Date;
    bool IsEngineer = false;
    bool IsNightShift = false;
    bool IsActive = false;
};
// This must name every member that is to travel; one left out compiles, but keeps its default when
// an order is read.
BOOST_DESCRIBE_STRUCT(JobOrderEmployeeDTO, (SyncDataModel),
                      (EmployeeId, EmployeeFullName, Date, IsEngineer, IsNightShift, IsActive))

/// A unit planned for an order.
struct JobOrderEquipmentDTO : SyncDataModel
{
    Text Description;
    int CategoryId = 0;
    std::optional<int> ItemId;
};
BOOST_DESCRIBE_STRUCT(JobOrderEquipmentDTO, (SyncDataModel), (Description, CategoryId, ItemId))

/// A priced line planned for an order.
struct JobOrderLineItemDTO : SyncDataModel
{
    Text Description;
    Decimal Quantity;
    Decimal Price;
    std::optional<Decimal> AltPrice;
    // Orders do carry a minimum, unlike the lines of a ticket, and an empty one stays distinct
    // from 0.
    std::optional<Decimal> Minimum;
    Decimal Total;
    int ProductId = 0;
};
BOOST_DESCRIBE_STRUCT(JobOrderLineItemDTO, (SyncDataModel),
                      (Description, Quantity, Price, AltPrice, Minimum, Total, ProductId))

/// A shop that serves an order.
struct JobOrderLocationDTO : SyncDataModel
{
    Text LocationName;
    int LocationId = 0;
};
BOOST_DESCRIBE_STRUCT(JobOrderLocationDTO, (SyncDataModel), (LocationName, LocationId))

/// A job type of an order.
struct JobOrderTypeDTO : SyncDataModel
{
    int OrderId = 0;
    Text DivisionName;
    Text TypeName;
    int TypeId = 0;
    int DivisionId = 0;
};
BOOST_DESCRIBE_STRUCT(JobOrderTypeDTO, (SyncDataModel), (OrderId, DivisionName, TypeName, TypeId, DivisionId))

/// An order's value for one field of its job category.
struct JobSpecFieldEntryDTO : SyncDataModel
{
    // Text whatever the field holds: the reader accepts "5" in quotes but not a bare 5.
    Text Value;
    int FieldId = 0;
};
BOOST_DESCRIBE_STRUCT(JobSpecFieldEntryDTO, (SyncDataModel), (Value, FieldId))

/// A line of an order's history.
struct JobOrderHistoryDTO : SyncDataModel
{
    Text User;
    Text Description;
};
BOOST_DESCRIBE_STRUCT(JobOrderHistoryDTO, (SyncDataModel), (User, Description))

/// A job the office has dispatched, with all its rows.
struct JobOrderDTO : SyncDataModel
{
    Text OrderNumber;
    // Enumerations travel as their numbers, so renumbering the enumerators would change the
    // protocol.
    JobOrderStatus Status = JobOrderStatus::Draft;
    Text Dispatcher;
    DateTime DateOrdered;
    DateTime JobDate;
    int Days = 0;
    DateTime EndDate;
    Text Comment;
    Text LocationName;
    bool Tier1 = false;
    bool SWD = false;
    Text Description;
    Text Directions;
    Text Sizes;
    Text Rig;
    Text WellHeadAssets;
    Text Crane;
    Text PressureControl;
    Text PressureControlHandling;
    Text VoidReason;
    int CompanyId = 0;
    Text CompanyName;
    Text ContactName;
    Text ContactPhone;
    std::optional<int> OwnerId;
    Text AssignedTo;
    JobAssignmentType AssignmentType = JobAssignmentType::Basic;
    // Has three states, because null is kept apart from false.
    std::optional<bool> UseNightShift;
    // Each of these lists can be null as well as empty, and the JSON code keeps the two apart.
    NullableList<JobOrderLineItemDTO> LineItems;
    NullableList<JobOrderEmployeeDTO> Employees;
    NullableList<JobOrderTypeDTO> JobTypes;
    NullableList<JobOrderLocationDTO> Locations;
    NullableList<JobOrderEquipmentDTO> Equipment;
    NullableList<JobSpecFieldEntryDTO> JobSpecs;
    NullableList<JobOrderHistoryDTO> History;
};
BOOST_DESCRIBE_STRUCT(JobOrderDTO, (SyncDataModel),
                      (OrderNumber, Status, Dispatcher, DateOrdered, JobDate, Days, EndDate, Comment, LocationName,
                       Tier1, SWD, Description, Directions, Sizes, Rig, WellHeadAssets, Crane, PressureControl,
                       PressureControlHandling, VoidReason, CompanyId, CompanyName, ContactName, ContactPhone, OwnerId,
                       AssignedTo, AssignmentType, UseNightShift, LineItems, Employees, JobTypes, Locations, Equipment,
                       JobSpecs, History))

} // namespace Velq
