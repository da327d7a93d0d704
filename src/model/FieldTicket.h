#pragma once

#include "model/EntityModel.h"

namespace Velq {

/// The header of a field ticket: what the customer is billed for one job.
struct FieldTicket : LocalEntityModel
{
    Text TicketNumber;
    Text CustomerOrderNumber;
    DateTime TicketDate;
    DateTime EndDate;
    bool Tier1 = false;
    bool SWD = false;
    Decimal Amount;
    Decimal MaterialUsage;
    Text WellName;
    Text WorkDescription;
    Text Field;
    Text City;
    Text County;
    Text State;
    int GunCount = 0;
    int Mileage = 0;
    RemoteTicketStatus Status = RemoteTicketStatus::Draft;
    bool KPISkipped = false;
    Text KPIReason;
    /// A fraction for a Percent discount, money for an Amount discount.
    std::optional<Decimal> DiscountAmount;
    Velq::DiscountType DiscountType = Velq::DiscountType::None;
    /// As the server last sent it. What is shown and printed is computed from the lines.
    Decimal Total;
    /// The drawn signature, as a PNG in base64.
    Text CustomerSignatureEncoded;
    Text CustomerSignatureUrl;
    /// The name of the signed document in the local folder.
    Text CustomerSignatureFile;
    Text CustomerSignatureName;
    Text CustomerSignatureLastName;
    bool CustomerSignatureSkipped = false;
    Text CustomerSignatureSkippedReason;
    std::optional<DateTime> CustomerSignatureDate;
    Text CustomerEmail;
    bool SendCustomerEmail = false;
    bool SendSignatureEmail = false;
    Text SignatureEmail;
    Text CustomerCoding;
    Guid CustomerId;
    Text SubmitDescription;
    int LocationId = 0;
    Text LocationName;
    int JobTypeId = 0;
    std::optional<int> DivisionId;
    Text JobTypeName;
    std::optional<int> JobOrderId;
    std::optional<Guid> JobOrderLocalId;
    std::optional<int> CompanyId;
    Text CompanyName;

    Ref<Velq::Location> Location;
    Ref<Velq::JobType> JobType;
    Ref<Velq::JobOrder> JobOrder;
    Ref<Velq::Company> Company;
    Rows<FieldTicketEmployee> Employees;
    Rows<FieldTicketLineItem> LineItems;
    Rows<FieldTicketEquipment> Equipment;
    Rows<FieldTicketHours> Hours;
    Rows<FieldTicketHistory> History;
};
BOOST_DESCRIBE_STRUCT(FieldTicket, (LocalEntityModel),
                      (TicketNumber, CustomerOrderNumber, TicketDate, EndDate, Tier1, SWD, Amount, MaterialUsage,
                       WellName, WorkDescription, Field, City, County, State, GunCount, Mileage, Status, KPISkipped,
                       KPIReason, DiscountAmount, DiscountType, Total, CustomerSignatureEncoded, CustomerSignatureUrl,
                       CustomerSignatureFile, CustomerSignatureName, CustomerSignatureLastName,
                       CustomerSignatureSkipped, CustomerSignatureSkippedReason, CustomerSignatureDate, CustomerEmail,
                       SendCustomerEmail, SendSignatureEmail, SignatureEmail, CustomerCoding, CustomerId,
                       SubmitDescription, LocationId, LocationName, JobTypeId, DivisionId, JobTypeName, JobOrderId,
                       JobOrderLocalId, CompanyId, CompanyName))

/// A crew member on a ticket.
struct FieldTicketEmployee : LocalEntityModel, IFieldTicketRowItem
{
    int EmployeeId = 0;
    std::optional<int> JobTypeId;

    Ref<Velq::Employee> Employee;
    BackRef<FieldTicket> Ticket;
    Ref<Velq::JobType> JobType;
    Rows<FieldTicketShift> Shifts;
};
BOOST_DESCRIBE_STRUCT(FieldTicketEmployee, (LocalEntityModel, IFieldTicketRowItem), (EmployeeId, JobTypeId))

/// A truck or other unit used on a ticket.
struct FieldTicketEquipment : LocalEntityModel, IFieldTicketRowItem
{
    Text Description;
    std::optional<int> CategoryId;
    std::optional<int> EquipmentId;

    Ref<EquipmentCategory> Category;
    Ref<EquipmentItem> Equipment;
    BackRef<FieldTicket> Ticket;
};
BOOST_DESCRIBE_STRUCT(FieldTicketEquipment, (LocalEntityModel, IFieldTicketRowItem),
                      (Description, CategoryId, EquipmentId))

/// A stretch of time worked on a ticket.
struct FieldTicketHours : LocalEntityModel, IFieldTicketRowItem
{
    DateTime Arrival;
    DateTime Departure;
    std::optional<int> Employees;

    BackRef<FieldTicket> Ticket;
    Rows<FieldTicketShift> Shifts;

    /// "7/3 - 7/4".
    QString ShiftDisplay() const;
};
BOOST_DESCRIBE_STRUCT(FieldTicketHours, (LocalEntityModel, IFieldTicketRowItem), (Arrival, Departure, Employees))

/// A priced line of a ticket.
struct FieldTicketLineItem : LocalEntityModel, IFieldTicketRowItem
{
    Text Description;
    Text Notes;
    Text ProductCode;
    std::optional<Decimal> Quantity;
    std::optional<Decimal> Price;
    std::optional<Decimal> AltPrice;
    std::optional<Decimal> Minimum;
    std::optional<Decimal> Total;
    Velq::PriceRules PriceRules = Velq::PriceRules::Straight;
    Velq::DiscountType DiscountType = Velq::DiscountType::None;
    std::optional<Decimal> DiscountAmount;
    std::optional<int> ProductId;

    BackRef<FieldTicket> Ticket;
    Ref<Velq::Product> Product;
};
BOOST_DESCRIBE_STRUCT(FieldTicketLineItem, (LocalEntityModel, IFieldTicketRowItem),
                      (Description, Notes, ProductCode, Quantity, Price, AltPrice, Minimum, Total, PriceRules,
                       DiscountType, DiscountAmount, ProductId))

/// Says that one crew row worked one hours row.
struct FieldTicketShift : LocalEntityModel, IFieldTicketRowItem
{
    int EmployeeId = 0;
    Guid EmployeeEntryId;
    Guid HoursEntryId;

    Ref<Velq::Employee> Employee;
    BackRef<FieldTicket> Ticket;
    BackRef<FieldTicketEmployee> EmployeeEntry;
    BackRef<FieldTicketHours> HoursEntry;
};
BOOST_DESCRIBE_STRUCT(FieldTicketShift, (LocalEntityModel, IFieldTicketRowItem),
                      (EmployeeId, EmployeeEntryId, HoursEntryId))

/// A line of a ticket's history.
struct FieldTicketHistory : LocalEntityModel
{
    Text User;
    Text Description;
    Guid FieldTicketId;

    BackRef<Velq::FieldTicket> FieldTicket;
};
BOOST_DESCRIBE_STRUCT(FieldTicketHistory, (LocalEntityModel), (User, Description, FieldTicketId))

/// A file that waits to be uploaded.
struct FileStagingModel
{
    int Id = 0;
    Text Path;
    Text Type;
    /// The ticket's ServerId, not its LocalId.
    int TicketId = 0;
};
BOOST_DESCRIBE_STRUCT(FileStagingModel, (), (Id, Path, Type, TicketId))

} // namespace Velq
