/*
 * Holds flat rows for lists, with just some of the members of the full records. They derive from
 * no entity base, so each declares its own keys and lists them among its described members.
 */
#pragma once

#include "model/EntityModel.h"

namespace Velq {

/// A row of a ticket list.
struct FieldTicketListItemModel
{
    // A Guid member of this name is all that ILocalEntityModel asks for, so the row can be matched
    // by key like a full ticket.
    Guid LocalId;
    Text TicketNumber;
    RemoteTicketStatus Status = RemoteTicketStatus::Draft;
    DateTime TicketDate;
    Text JobTypeJobName;
    Text WorkDescription;
    Text CompanyName;
    std::optional<int> CompanyId;
    Text WellName;
    Text LocationName;
    int LocationId = 0;
};
BOOST_DESCRIBE_STRUCT(FieldTicketListItemModel, (),
                      (LocalId, TicketNumber, Status, TicketDate, JobTypeJobName, WorkDescription, CompanyName,
                       CompanyId, WellName, LocationName, LocationId))

/// A row of an order list.
struct JobOrderListItemModel
{
    Guid LocalId;
    int ServerId = 0;
    Text OrderNumber;
    JobOrderStatus Status = JobOrderStatus::Draft;
    Text Dispatcher;
    Text ContactName;
    Text ContactPhone;
    Text LocationName;
    Text AssignedTo;
    DateTime DateOrdered;
    DateTime JobDate;
    DateTime EndDate;
    Text Description;
    Text CompanyName;
    std::optional<int> CompanyId;
};
BOOST_DESCRIBE_STRUCT(JobOrderListItemModel, (),
                      (LocalId, ServerId, OrderNumber, Status, Dispatcher, ContactName, ContactPhone, LocationName,
                       AssignedTo, DateOrdered, JobDate, EndDate, Description, CompanyName, CompanyId))

/// A row of the price book. The caller attaches the chosen customer's price, if there is one.
struct ProductListItemModel
{
    // Having this member does not satisfy IRemoteEntityModel, which requires the base
    // RemoteEntityModel.
    int ServerId = 0;
    int CategoryId = 0;
    Text ProductName;
    Text ProductCode;
    Decimal Price;
    bool Taxable = false;
    Text Units;
    std::optional<Decimal> Minimum;
    std::optional<Decimal> AltPrice;
    Velq::PriceRules PriceRules = Velq::PriceRules::Straight;

    // This stays out of the described members below, so code driven by that list does not fill it.
    // Check it for null before use.
    Ref<Velq::CompanyPrice> CompanyPrice;
};
BOOST_DESCRIBE_STRUCT(ProductListItemModel, (),
                      (ServerId, CategoryId, ProductName, ProductCode, Price, Taxable, Units, Minimum, AltPrice,
                       PriceRules))

} // namespace Velq
