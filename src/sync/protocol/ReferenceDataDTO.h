#pragma once

#include "sync/protocol/SyncDataModel.h"

namespace Velq {

/// A customer.
struct CompanyDTO : SyncDataModel
{
    Text Name;
    Text Description;
    Text OrderDisclaimer;
};
BOOST_DESCRIBE_STRUCT(CompanyDTO, (SyncDataModel), (Name, Description, OrderDisclaimer))

/// What one customer pays for a product.
struct CompanyPriceDTO : SyncDataModel
{
    Decimal Price;
    std::optional<Decimal> Minimum;
    std::optional<Decimal> AltPrice;
    int ProductId = 0;
    int CompanyId = 0;
};
BOOST_DESCRIBE_STRUCT(CompanyPriceDTO, (SyncDataModel), (Price, Minimum, AltPrice, ProductId, CompanyId))

/// A line of business.
struct DivisionDTO : SyncDataModel
{
    Text Name;
    Text TicketPrefix;
};
BOOST_DESCRIBE_STRUCT(DivisionDTO, (SyncDataModel), (Name, TicketPrefix))

/// Somebody who can be put on a crew.
struct EmployeeDTO : SyncDataModel
{
    Text FirstName;
    Text LastName;
    Text FullName;
    Text Email;
    Text TypeName;
    int LocationId = 0;
};
BOOST_DESCRIBE_STRUCT(EmployeeDTO, (SyncDataModel), (FirstName, LastName, FullName, Email, TypeName, LocationId))

/// One unit, such as a truck.
struct EquipmentItemDTO : SyncDataModel
{
    Text Number;
    Text Description;
    EquipmentType Type = EquipmentType::Truck;
    Velq::Status Status = Velq::Status::Inactive;
};
BOOST_DESCRIBE_STRUCT(EquipmentItemDTO, (SyncDataModel), (Number, Description, Type, Status))

/// A kind of unit, with its units.
struct EquipmentCategoryDTO : SyncDataModel
{
    Text Name;
    Text Icon;
    EquipmentType Type = EquipmentType::Truck;
    NullableList<EquipmentItemDTO> Items;
};
BOOST_DESCRIBE_STRUCT(EquipmentCategoryDTO, (SyncDataModel), (Name, Icon, Type, Items))

/// A kind of job.
struct JobTypeDTO : SyncDataModel
{
    Text JobName;
    std::optional<int> DivisionId;
    std::optional<int> JobCategoryId;
    int LocationGroup = 0;
};
BOOST_DESCRIBE_STRUCT(JobTypeDTO, (SyncDataModel), (JobName, DivisionId, JobCategoryId, LocationGroup))

/// Something an order states about its job.
struct JobSpecFieldDTO : SyncDataModel
{
    Text Name;
    FieldType Type = FieldType::Text;
    Text Data;
    int Index = 0;
    Velq::Status Status = Velq::Status::Inactive;
};
BOOST_DESCRIBE_STRUCT(JobSpecFieldDTO, (SyncDataModel), (Name, Type, Data, Index, Status))

/// A family of job types, with those types and its fields.
struct JobCategoryDTO : SyncDataModel
{
    Text Name;
    Velq::Status Status = Velq::Status::Inactive;
    NullableList<JobTypeDTO> JobTypes;
    NullableList<JobSpecFieldDTO> Fields;
};
BOOST_DESCRIBE_STRUCT(JobCategoryDTO, (SyncDataModel), (Name, Status, JobTypes, Fields))

/// A shop that crews work from.
struct LocationDTO : SyncDataModel
{
    Text Name;
    bool UseCombinedShifts = false;
    Text TicketPrefix;
    int LocationGroup = 0;
};
BOOST_DESCRIBE_STRUCT(LocationDTO, (SyncDataModel), (Name, UseCombinedShifts, TicketPrefix, LocationGroup))

/// An item of the price book, with its customer prices.
struct ProductDTO : SyncDataModel
{
    Text ProductName;
    Text ProductCode;
    Text RefId;
    Decimal Price;
    bool Taxable = false;
    Text Units;
    Velq::Status Status = Velq::Status::Inactive;
    std::optional<Decimal> Minimum;
    std::optional<Decimal> AltPrice;
    Velq::PriceRules PriceRules = Velq::PriceRules::Straight;
    int CategoryId = 0;
    int DivisionId = 0;
    NullableList<ProductDTO> ChildProducts;
    std::optional<int> ParentProductId;
    NullableList<CompanyPriceDTO> CompanyPrices;
};
BOOST_DESCRIBE_STRUCT(ProductDTO, (SyncDataModel),
                      (ProductName, ProductCode, RefId, Price, Taxable, Units, Status, Minimum, AltPrice, PriceRules,
                       CategoryId, DivisionId, ChildProducts, ParentProductId, CompanyPrices))

/// A chapter of the price book, with its products.
struct ProductCategoryDTO : SyncDataModel
{
    Text Name;
    int DivisionId = 0;
    NullableList<ProductDTO> Products;
};
BOOST_DESCRIBE_STRUCT(ProductCategoryDTO, (SyncDataModel), (Name, DivisionId, Products))

/// A downhole tool.
struct ToolDTO : SyncDataModel
{
    Text Name;
    Velq::ToolType ToolType = Velq::ToolType::None;
    Text Manufacturer;
    Text ToolModel;
    Text SerialNumber;
    Velq::Status Status = Velq::Status::Inactive;
};
BOOST_DESCRIBE_STRUCT(ToolDTO, (SyncDataModel), (Name, ToolType, Manufacturer, ToolModel, SerialNumber, Status))

/// A question of a section.
struct KPISectionFieldConfigDTO : SyncDataModel
{
    Text QuestionLabel;
    Text DetailLabel;
    Text ListLabel;
    Text ListData;
    Text NumberLabel;
    std::optional<int> SectionId;
};
BOOST_DESCRIBE_STRUCT(KPISectionFieldConfigDTO, (SyncDataModel),
                      (QuestionLabel, DetailLabel, ListLabel, ListData, NumberLabel, SectionId))

/// A section of the questionnaire, with its questions.
struct KPISectionConfigDTO : SyncDataModel
{
    bool MultipleEntries = false;
    bool UseTruck = false;
    Velq::ToolType ToolType = Velq::ToolType::None;
    Velq::ToolType SecondaryToolType = Velq::ToolType::None;
    bool UseToolFail = false;
    int DivisionId = 0;
    std::optional<int> JobCategoryId;
    NullableList<KPISectionFieldConfigDTO> Fields;
};
BOOST_DESCRIBE_STRUCT(KPISectionConfigDTO, (SyncDataModel),
                      (MultipleEntries, UseTruck, ToolType, SecondaryToolType, UseToolFail, DivisionId, JobCategoryId,
                       Fields))

/// A question that belongs to no section. No message carries it.
struct KPIFieldConfigDTO : SyncDataModel
{
    Text QuestionLabel;
    Text DetailLabel;
    Text ListLabel;
    Text ListData;
    Text NumberLabel;
    int DivisionId = 0;
    std::optional<int> JobCategoryId;
};
BOOST_DESCRIBE_STRUCT(KPIFieldConfigDTO, (SyncDataModel),
                      (QuestionLabel, DetailLabel, ListLabel, ListData, NumberLabel, DivisionId, JobCategoryId))

/// Says that the office merged the record `Duplicate` into `Original`.
struct MergedRecordDTO : SyncDataModel
{
    int Original = 0;
    int Duplicate = 0;
    MergedRecordType Type = MergedRecordType::Customer;
};
BOOST_DESCRIBE_STRUCT(MergedRecordDTO, (SyncDataModel), (Original, Duplicate, Type))

} // namespace Velq
