/*
 * Defines the records that tickets and orders refer to: customers, price book, crews, equipment,
 * job types and shops. Each struct holds plain columns first and then its relations, where an id
 * column such as CategoryId usually has a Ref or BackRef beside it and the other record holds the
 * matching Rows. The macro after each struct describes its columns to Boost.Describe. The structs
 * hold data and keep no rules between fields, so code that changes an id or a relation must see to
 * the other.
 */
#pragma once

#include "model/EntityModel.h"

namespace Velq {

/// A customer.
struct Company : RemoteEntityModel
{
    Text Name;
    Text Description;
    Text OrderDisclaimer;

    Rows<JobOrder> Orders;
    Rows<FieldTicket> Tickets;
};
// Only the columns are listed. Code that walks the described members does not meet the relations,
// and a new column stays invisible to it until it is added here.
BOOST_DESCRIBE_STRUCT(Company, (RemoteEntityModel), (Name, Description, OrderDisclaimer))

/// What one customer pays for a product.
struct CompanyPrice : RemoteEntityModel
{
    Decimal Price;
    // Absent differs from 0 in these two optional numbers, whereas Price has no absent state.
    // Product has the same three fields.
    std::optional<Decimal> Minimum;
    std::optional<Decimal> AltPrice;
    int ProductId = 0;
    int CompanyId = 0;

    // The type is qualified because the member takes its name: inside the struct a bare Product
    // would mean the member, and compilers may refuse a name that changes its meaning.
    BackRef<Velq::Product> Product;
    Ref<Velq::Company> Company;
};
BOOST_DESCRIBE_STRUCT(CompanyPrice, (RemoteEntityModel), (Price, Minimum, AltPrice, ProductId, CompanyId))

/// A line of business of the service company.
struct Division : RemoteEntityModel
{
    Text Name;
    Text TicketPrefix;

    Rows<ProductCategory> ProductCategories;
    Rows<Product> Products;
    Rows<JobType> JobTypes;
};
BOOST_DESCRIBE_STRUCT(Division, (RemoteEntityModel), (Name, TicketPrefix))

/// Somebody who can be put on a crew.
struct Employee : RemoteEntityModel
{
    Text FirstName;
    Text LastName;
    // A column of its own and not put together from the two names above, so changing one of them
    // leaves it as it was.
    Text FullName;
    Text Email;
    Text TypeName;
    // The only end of the link on this side, as there is no Ref to the shop. Location::Employees
    // is the other end.
    int LocationId = 0;

    Rows<FieldTicketEmployee> Tickets;
    Rows<JobOrderEmployee> JobOrders;
    Rows<FieldTicketShift> FieldTicketShifts;
};
BOOST_DESCRIBE_STRUCT(Employee, (RemoteEntityModel), (FirstName, LastName, FullName, Email, TypeName, LocationId))

/// A kind of unit.
struct EquipmentCategory : RemoteEntityModel
{
    Text Name;
    Text Icon;
    EquipmentType Type = EquipmentType::Truck;

    Rows<EquipmentItem> Items;
    Rows<JobOrderEquipment> Orders;
};
BOOST_DESCRIBE_STRUCT(EquipmentCategory, (RemoteEntityModel), (Name, Icon, Type))

/// One unit, such as a truck.
struct EquipmentItem : RemoteEntityModel
{
    Text Number;
    Text Description;
    // Held apart from the category's Type, so that it is known also for a unit without a category.
    // Nothing here keeps the two equal.
    EquipmentType Type = EquipmentType::Truck;
    // A record whose status was never filled in counts as inactive, here and in the other structs
    // with a Status.
    Velq::Status Status = Velq::Status::Inactive;
    std::optional<int> CategoryId;

    Ref<EquipmentCategory> Category;
    Rows<JobOrderEquipment> Orders;
    Rows<FieldTicketEquipment> Tickets;

    // Number "12" and description "Pump" give "12 - Pump". Without a number the description stands
    // alone, and the result is null when that is null too.
    Text DisplayName() const
    {
        return Number.IsNull() ? Description : Text(Number.OrEmpty() + " - " + Description.OrEmpty());
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentItem, (RemoteEntityModel), (Number, Description, Type, Status, CategoryId))

/// A family of job types.
struct JobCategory : RemoteEntityModel
{
    Text Name;
    Velq::Status Status = Velq::Status::Inactive;

    Rows<JobType> JobTypes;
    Rows<JobSpecField> Fields;
};
BOOST_DESCRIBE_STRUCT(JobCategory, (RemoteEntityModel), (Name, Status))

/// Something an order of a job category states about the job.
struct JobSpecField : RemoteEntityModel
{
    Text Name;
    FieldType Type = FieldType::Text;
    /// The choices of a List field.
    Text Data;
    int Index = 0;
    Velq::Status Status = Velq::Status::Inactive;
    int CategoryId = 0;

    Ref<JobCategory> Category;
    Rows<JobSpecFieldEntry> Entries;
};
BOOST_DESCRIBE_STRUCT(JobSpecField, (RemoteEntityModel), (Name, Type, Data, Index, Status, CategoryId))

/// A kind of job.
struct JobType : RemoteEntityModel
{
    Text JobName;
    // A job type may belong to no division and to no job category. Code that follows the two
    // relations below must allow for that.
    std::optional<int> DivisionId;
    std::optional<int> JobCategoryId;
    int LocationGroup = 0;

    Ref<Velq::Division> Division;
    Ref<Velq::JobCategory> JobCategory;
    Rows<FieldTicket> Tickets;
    Rows<JobOrderType> JobOrders;
};
BOOST_DESCRIBE_STRUCT(JobType, (RemoteEntityModel), (JobName, DivisionId, JobCategoryId, LocationGroup))

/// A shop that crews work from.
struct Location : RemoteEntityModel
{
    Text Name;
    bool UseCombinedShifts = false;
    Text TicketPrefix;
    int LocationGroup = 0;

    Rows<Employee> Employees;
    Rows<FieldTicket> Tickets;
    Rows<JobOrderLocation> JobOrders;
};
BOOST_DESCRIBE_STRUCT(Location, (RemoteEntityModel), (Name, UseCombinedShifts, TicketPrefix, LocationGroup))

/// An item of the price book.
struct Product : RemoteEntityModel
{
    Text ProductName;
    Text ProductCode;
    Text RefId;
    Decimal Price;
    bool Taxable = false;
    Text Units;
    Velq::Status Status = Velq::Status::Inactive;
    // How a minimum is read depends on the price rule. For a ticket line, Pricing takes it as
    // money under MinimumTotal and as a quantity under MinimumQuantity, Threshold and
    // PackageThreshold; Straight ignores it.
    std::optional<Decimal> Minimum;
    std::optional<Decimal> AltPrice;
    Velq::PriceRules PriceRules = Velq::PriceRules::Straight;
    int CategoryId = 0;
    int DivisionId = 0;
    // Empty for a product without a parent. Together with ChildProducts and ParentProduct it links
    // products to one another, so code that walks these relations moves within this same type.
    std::optional<int> ParentProductId;

    Ref<ProductCategory> Category;
    Ref<Velq::Division> Division;
    Rows<Product> ChildProducts;
    BackRef<Product> ParentProduct;
    Rows<JobOrderLineItem> JobOrders;
    Rows<FieldTicketLineItem> FieldTickets;
    Rows<CompanyPrice> CompanyPrices;
};
BOOST_DESCRIBE_STRUCT(Product, (RemoteEntityModel),
                      (ProductName, ProductCode, RefId, Price, Taxable, Units, Status, Minimum, AltPrice, PriceRules,
                       CategoryId, DivisionId, ParentProductId))

/// A chapter of the price book.
struct ProductCategory : RemoteEntityModel
{
    Text Name;
    // Unlike a job type, a category has no empty state for its division: 0 is what an unfilled
    // record holds.
    int DivisionId = 0;

    Ref<Velq::Division> Division;
    Rows<Product> Products;
};
BOOST_DESCRIBE_STRUCT(ProductCategory, (RemoteEntityModel), (Name, DivisionId))

/// A downhole tool that the questionnaire can ask about.
struct Tool : RemoteEntityModel
{
    Text Name;
    Velq::ToolType ToolType = Velq::ToolType::None;
    Text Manufacturer;
    Text Model;
    Text SerialNumber;
    Velq::Status Status = Velq::Status::Inactive;
};
BOOST_DESCRIBE_STRUCT(Tool, (RemoteEntityModel), (Name, ToolType, Manufacturer, Model, SerialNumber, Status))

} // namespace Velq
