/*
 * Describes a job order and the rows that hang from it. The order has a key on the device as well
 * as one from the server, while its child rows carry only server keys and an integer that names
 * their order. Each struct is followed by the list of its stored members, and the links between
 * records stay out of that list.
 */
#pragma once

#include "model/EntityModel.h"

namespace Velq {

/// A job the office has dispatched. Its child rows point to its ServerId, not its LocalId.
struct JobOrder : LocalEntityModel
{
    Text OrderNumber;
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
    std::optional<int> CompanyId;
    Text CompanyName;
    Text ContactName;
    Text ContactPhone;
    Text AssignedTo;
    JobAssignmentType AssignmentType = JobAssignmentType::Basic;
    // This has three states: empty means that no choice is recorded, which differs from false.
    std::optional<bool> UseNightShift;

    // The qualified name is needed because the member is itself called Company and would otherwise
    // change what that name means inside the struct.
    Ref<Velq::Company> Company;
    // A ticket can refer to its order by JobOrderId or by JobOrderLocalId, unlike the rows below,
    // which hold only an integer order key.
    Rows<FieldTicket> FieldTickets;
    Rows<JobOrderLineItem> LineItems;
    Rows<JobOrderEmployee> Employees;
    Rows<JobOrderType> JobTypes;
    Rows<JobOrderLocation> Locations;
    Rows<JobOrderEquipment> Equipment;
    Rows<JobSpecFieldEntry> JobSpecs;
    Rows<JobOrderHistory> History;
};
// A stored member must appear here too. One that is left out still compiles, but is missing from
// the description. LocalId and ServerId come from the base, which has a list of its own.
BOOST_DESCRIBE_STRUCT(JobOrder, (LocalEntityModel),
                      (OrderNumber, Status, Dispatcher, DateOrdered, JobDate, Days, EndDate, Comment, LocationName,
                       Tier1, SWD, Description, Directions, Sizes, Rig, WellHeadAssets, Crane, PressureControl,
                       PressureControlHandling, VoidReason, CompanyId, CompanyName, ContactName, ContactPhone,
                       AssignedTo, AssignmentType, UseNightShift))

/// A crew member planned for an order.
struct JobOrderEmployee : RemoteEntityModel
{
    int OrderId = 0;
    Text EmployeeName;
    // The id may be absent, so code that looks up the employee must handle a row that has only a
    // name.
    std::optional<int> EmployeeId;
    std::optional<DateTime> Date;
    bool IsEngineer = false;
    bool IsNightShift = false;
    bool IsActive = false;

    BackRef<JobOrder> Order;
};
BOOST_DESCRIBE_STRUCT(JobOrderEmployee, (RemoteEntityModel),
                      (OrderId, EmployeeName, EmployeeId, Date, IsEngineer, IsNightShift, IsActive))

/// A unit planned for an order.
struct JobOrderEquipment : RemoteEntityModel
{
    int OrderId = 0;
    Text Description;
    int CategoryId = 0;
    // The category is required but the unit is optional, so a row can ask for a kind of equipment
    // before a particular unit is named.
    std::optional<int> ItemId;

    BackRef<JobOrder> Order;
    Ref<EquipmentCategory> Category;
    Ref<EquipmentItem> Item;
};
BOOST_DESCRIBE_STRUCT(JobOrderEquipment, (RemoteEntityModel), (OrderId, Description, CategoryId, ItemId))

/// A priced line planned for an order.
struct JobOrderLineItem : RemoteEntityModel
{
    Text Description;
    // Quantity, Price and Total hold a value in every row here, whereas a ticket's line may leave
    // them empty. Copying from a ticket line therefore has to decide what an empty one becomes.
    Decimal Quantity;
    Decimal Price;
    std::optional<Decimal> AltPrice;
    std::optional<Decimal> Minimum;
    Decimal Total;
    int OrderId = 0;
    int ProductId = 0;

    BackRef<JobOrder> Order;
    Ref<Velq::Product> Product;
};
BOOST_DESCRIBE_STRUCT(JobOrderLineItem, (RemoteEntityModel),
                      (Description, Quantity, Price, AltPrice, Minimum, Total, OrderId, ProductId))

/// A shop that serves an order.
struct JobOrderLocation : RemoteEntityModel
{
    int OrderId = 0;
    Text LocationName;
    int LocationId = 0;

    BackRef<JobOrder> Order;
};
BOOST_DESCRIBE_STRUCT(JobOrderLocation, (RemoteEntityModel), (OrderId, LocationName, LocationId))

/// A job type of an order, with its division.
struct JobOrderType : RemoteEntityModel
{
    int OrderId = 0;
    Text DivisionName;
    Text TypeName;
    int TypeId = 0;
    int DivisionId = 0;

    BackRef<JobOrder> Order;
};
BOOST_DESCRIBE_STRUCT(JobOrderType, (RemoteEntityModel), (OrderId, DivisionName, TypeName, TypeId, DivisionId))

/// An order's value for one job specification field.
struct JobSpecFieldEntry : RemoteEntityModel
{
    // The name is stored beside FieldId, so it can be read while the Field link is still null.
    Text FieldName;
    Text Value;
    int OrderId = 0;
    int FieldId = 0;

    BackRef<JobOrder> Order;
    Ref<JobSpecField> Field;
};
BOOST_DESCRIBE_STRUCT(JobSpecFieldEntry, (RemoteEntityModel), (FieldName, Value, OrderId, FieldId))

/// A line of an order's history.
struct JobOrderHistory : RemoteEntityModel
{
    Text User;
    Text Description;
    // The key is called JobOrderId here and OrderId in the other child rows, so code that goes by
    // the column name must tell them apart.
    int JobOrderId = 0;

    BackRef<Velq::JobOrder> JobOrder;
};
BOOST_DESCRIBE_STRUCT(JobOrderHistory, (RemoteEntityModel), (User, Description, JobOrderId))

} // namespace Velq
