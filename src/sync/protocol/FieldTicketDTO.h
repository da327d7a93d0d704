#pragma once

#include "sync/protocol/SyncDataModel.h"

namespace Velq {

/// Says that one crew row worked one hours row. An upload links them by GUID, a download by server id.
struct FieldTicketShiftDTO : SyncDataModel
{
    int EmployeeId = 0;
    int EmployeeEntryId = 0;
    Guid EmployeeEntryLocalId;
    int HoursEntryId = 0;
    Guid HoursEntryLocalId;
};
BOOST_DESCRIBE_STRUCT(FieldTicketShiftDTO, (SyncDataModel),
                      (EmployeeId, EmployeeEntryId, EmployeeEntryLocalId, HoursEntryId, HoursEntryLocalId))

/// A crew member on a ticket, with the shifts worked.
struct FieldTicketEmployeeDTO : SyncDataModel
{
    int EmployeeId = 0;
    std::optional<int> JobTypeId;
    NullableList<FieldTicketShiftDTO> Shifts;
};
BOOST_DESCRIBE_STRUCT(FieldTicketEmployeeDTO, (SyncDataModel), (EmployeeId, JobTypeId, Shifts))

/// A stretch of time worked on a ticket.
struct FieldTicketHoursDTO : SyncDataModel
{
    DateTime Arrival;
    DateTime Departure;
    std::optional<int> Employees;
    Decimal Hours;
    Decimal ManHours;
};
BOOST_DESCRIBE_STRUCT(FieldTicketHoursDTO, (SyncDataModel), (Arrival, Departure, Employees, Hours, ManHours))

/// A unit used on a ticket.
struct FieldTicketEquipmentDTO : SyncDataModel
{
    Text Description;
    std::optional<int> CategoryId;
    std::optional<int> EquipmentId;
};
BOOST_DESCRIBE_STRUCT(FieldTicketEquipmentDTO, (SyncDataModel), (Description, CategoryId, EquipmentId))

/// A priced line of a ticket.
struct FieldTicketLineItemDTO : SyncDataModel
{
    Text Description;
    Text Notes;
    Text ProductCode;
    std::optional<Decimal> Total;
    std::optional<Decimal> Quantity;
    std::optional<Decimal> Price;
    std::optional<Decimal> AltPrice;
    Velq::DiscountType DiscountType = Velq::DiscountType::None;
    std::optional<Decimal> DiscountAmount;
    std::optional<int> ProductId;
};
BOOST_DESCRIBE_STRUCT(FieldTicketLineItemDTO, (SyncDataModel),
                      (Description, Notes, ProductCode, Total, Quantity, Price, AltPrice, DiscountType, DiscountAmount,
                       ProductId))

/// A line of a ticket's history. No message carries it.
struct FieldTicketHistoryDTO : SyncDataModel
{
    Text User;
    Text Description;
};
BOOST_DESCRIBE_STRUCT(FieldTicketHistoryDTO, (SyncDataModel), (User, Description))

/// A field ticket with all its rows.
struct FieldTicketDTO : SyncDataModel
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
    Text SubmitDescription;
    int Mileage = 0;
    Text Field;
    Text City;
    Text County;
    Text State;
    RemoteTicketStatus Status = RemoteTicketStatus::Draft;
    bool KPISkipped = false;
    Text KPIReason;
    Text CustomerSignatureEncoded;
    /// In an upload, the name of the signed document's file.
    Text CustomerSignatureUrl;
    /// First and last name.
    Text CustomerSignatureName;
    std::optional<DateTime> CustomerSignatureDate;
    Text CustomerCoding;
    Text CustomerEmail;
    bool SendCustomerEmail = false;
    bool SendSignatureEmail = false;
    Text SignatureEmail;
    Text CustomerSignatureSkippedReason;
    Guid CustomerId;
    int LocationId = 0;
    Text LocationName;
    int JobTypeId = 0;
    std::optional<int> DivisionId;
    Text JobTypeName;
    std::optional<int> JobOrderId;
    std::optional<int> CompanyId;
    Text CompanyName;
    std::optional<Decimal> DiscountAmount;
    Velq::DiscountType DiscountType = Velq::DiscountType::None;
    Decimal Total;
    NullableList<FieldTicketEmployeeDTO> Employees;
    NullableList<FieldTicketLineItemDTO> LineItems;
    NullableList<FieldTicketEquipmentDTO> Equipment;
    NullableList<FieldTicketHoursDTO> Hours;
};
BOOST_DESCRIBE_STRUCT(FieldTicketDTO, (SyncDataModel),
                      (TicketNumber, CustomerOrderNumber, TicketDate, EndDate, Tier1, SWD, Amount, MaterialUsage,
                       WellName, WorkDescription, SubmitDescription, Mileage, Field, City, County, State, Status,
                       KPISkipped, KPIReason, CustomerSignatureEncoded, CustomerSignatureUrl, CustomerSignatureName,
                       CustomerSignatureDate, CustomerCoding, CustomerEmail, SendCustomerEmail, SendSignatureEmail,
                       SignatureEmail, CustomerSignatureSkippedReason, CustomerId, LocationId, LocationName, JobTypeId,
                       DivisionId, JobTypeName, JobOrderId, CompanyId, CompanyName, DiscountAmount, DiscountType, Total,
                       Employees, LineItems, Equipment, Hours))

} // namespace Velq
