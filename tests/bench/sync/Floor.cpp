/*
 * Turns a downloaded company from JSON into database rows by the shortest path, as a yardstick for
 * a real sync. Each record is converted to its entity and inserted, and the nested lists of a
 * record follow right after it. Nothing is compared with rows already stored, so it is meant for
 * an empty database. All of it happens inside one transaction.
 */
#include "Floor.h"

#include "model/Entities.h"
#include "sync/merge/Conversion.h"
#include "sync/protocol/Json.h"

namespace Velq::Bench {
namespace {

template <class Entity, class Record>
void Insert(Database& database, const Record& record)
{
    auto row = Converted<Entity>(record);
    // Only entities that are kept under a local id have this field, so the branch must be settled
    // at compile time for the others to build.
    if constexpr (ILocalEntityModel<Entity>)
        row.LocalId = OwnOrNew(row.LocalId);
    database.Insert(row);
}

template <class Entity, class Records>
void InsertAll(Database& database, const Records& records)
{
    for (const auto& record : records)
        Insert<Entity>(database, record);
}

// Flat lists go in first, then the nested ones, each parent ahead of its children.
void InsertReferenceData(Database& database, const DataLookupResponseModel& data)
{
    InsertAll<Division>(database, data.Divisions);
    InsertAll<Location>(database, data.Locations);
    InsertAll<Employee>(database, data.Employees);
    InsertAll<Company>(database, data.Companies);
    InsertAll<Tool>(database, data.Tools);
    for (const JobCategoryDTO& category : data.JobCategories) {
        Insert<JobCategory>(database, category);
        InsertAll<JobSpecField>(database, category.Fields);
        InsertAll<JobType>(database, category.JobTypes);
    }
    for (const EquipmentCategoryDTO& category : data.Equipment) {
        Insert<EquipmentCategory>(database, category);
        InsertAll<EquipmentItem>(database, category.Items);
    }
    for (const KPISectionConfigDTO& section : data.KPISections) {
        Insert<KPISectionConfig>(database, section);
        InsertAll<KPISectionFieldConfig>(database, section.Fields);
    }
    for (const ProductCategoryDTO& category : data.Products) {
        // A category without products gets no row. The benchmark compares row counts per table
        // with those of a real sync, so a change here must match what the sync stores.
        if (!category.Products.empty())
            Insert<ProductCategory>(database, category);
        for (const ProductDTO& product : category.Products) {
            Insert<Product>(database, product);
            InsertAll<CompanyPrice>(database, product.CompanyPrices);
        }
    }
}

void InsertOrders(Database& database, const std::vector<JobOrderDTO>& orders)
{
    for (const JobOrderDTO& order : orders) {
        Insert<JobOrder>(database, order);
        InsertAll<JobOrderLineItem>(database, order.LineItems);
        InsertAll<JobOrderType>(database, order.JobTypes);
        InsertAll<JobOrderLocation>(database, order.Locations);
        InsertAll<JobOrderEmployee>(database, order.Employees);
        InsertAll<JobOrderEquipment>(database, order.Equipment);
        InsertAll<JobSpecFieldEntry>(database, order.JobSpecs);
    }
}

void InsertTickets(Database& database, const std::vector<FieldTicketDTO>& tickets)
{
    for (const FieldTicketDTO& ticket : tickets) {
        Insert<FieldTicket>(database, ticket);
        InsertAll<FieldTicketLineItem>(database, ticket.LineItems);
        InsertAll<FieldTicketHours>(database, ticket.Hours);
        InsertAll<FieldTicketEquipment>(database, ticket.Equipment);
        // Shifts hang from a crew member and not from the ticket, which makes this the one list
        // here with a level below it.
        for (const FieldTicketEmployeeDTO& member : ticket.Employees) {
            Insert<FieldTicketEmployee>(database, member);
            InsertAll<FieldTicketShift>(database, member.Shifts);
        }
    }
}

} // namespace

void ParseAndInsert(Database& database, const Download& download)
{
    // A single commit covers everything. An answer that does not parse makes value() throw out of
    // the transaction.
    database.InTransaction([&] {
        InsertReferenceData(database, FromJson<DataLookupResponseModel>(download.ReferenceData).value());
        InsertOrders(database, FromJson<std::vector<JobOrderDTO>>(download.Orders).value());
        // Parsed one page at a time, so only one page of ticket records is in memory at once.
        for (const QByteArray& page : download.TicketPages)
            InsertTickets(database, FromJson<std::vector<FieldTicketDTO>>(page).value());
    });
}

} // namespace Velq::Bench
