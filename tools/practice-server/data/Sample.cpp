/*
 * Puts the sample company together and holds the helpers that its parts are built with.
 * SampleCompany fills in the price book before it asks for the tickets, because ticket lines are
 * looked up there by product code. Number runs last, over the finished orders and tickets: it
 * gives ids to rows that have none, derives GUIDs from the ids, links rows to each other and
 * completes the tickets.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice {
namespace Sample {
namespace {

/// Looks through the rows of each group for the one whose `key` is `value`.
template <class Group, class Row>
std::pair<const Group&, const Row&> Within(const NullableList<Group>& groups, NullableList<Row> Group::*rows,
                                           Text Row::*key, const Text& value)
{
    // The first match wins. The result refers into `groups`, so that list must outlive it and stay
    // unchanged meanwhile.
    for (const Group& group : groups) {
        for (const Row& row : group.*rows) {
            if (row.*key == value)
                return {group, row};
        }
    }
    throw ArgumentError("The practice company has no " + value.OrEmpty() + '.');
}

} // namespace

const ProductDTO& ProductByCode(const DataLookupResponseModel& reference, const char* code)
{
    return Within(reference.Products, &ProductCategoryDTO::Products, &ProductDTO::ProductCode, code).second;
}

const JobTypeDTO& JobTypeByName(const DataLookupResponseModel& reference, const char* name)
{
    return Within(reference.JobCategories, &JobCategoryDTO::JobTypes, &JobTypeDTO::JobName, name).second;
}

std::pair<const EquipmentCategoryDTO&, const EquipmentItemDTO&> UnitByNumber(const DataLookupResponseModel& reference,
                                                                             const char* number)
{
    return Within(reference.Equipment, &EquipmentCategoryDTO::Items, &EquipmentItemDTO::Number, number);
}

FieldTicketLineItemDTO LineOf(const ProductDTO& product, Decimal quantity)
{
    // The total is list price times quantity, such as 42 * 28 = 1176 for PRF-210. The product's
    // rule, minimum and customer prices play no part.
    return {.Description = product.ProductName,
            .ProductCode = product.ProductCode,
            .Total = product.Price * quantity,
            .Quantity = quantity,
            .Price = product.Price,
            .AltPrice = product.AltPrice,
            .ProductId = product.ServerId};
}

void Staff(FieldTicketDTO& ticket, const std::vector<int>& employeeIds)
{
    // A second call replaces the crew instead of adding to it.
    ticket.Employees.Edit().clear();
    for (const int employeeId : employeeIds) {
        // One shift for each hours row, so Hours must be complete before this call, and JobTypeId
        // must be set.
        const std::vector shifts(ticket.Hours.size(), FieldTicketShiftDTO{.EmployeeId = employeeId});
        ticket.Employees.Add({.EmployeeId = employeeId, .JobTypeId = ticket.JobTypeId, .Shifts = shifts});
    }
}

void Number(CompanyData& company)
{
    // Orders and tickets come with their own ids, which stay below these.
    int lastId = 1'000'000;
    const auto number = [&](SyncDataModel& record) {
        // An id that is already there is kept. The GUID follows from the id alone, so the id has
        // to be settled first.
        if (record.ServerId == 0)
            record.ServerId = ++lastId;
        record.LocalId = StableGuid(record.ServerId);
    };

    for (JobOrderDTO& order : company.Orders) {
        ForEachRecord(order, number);
        for (JobOrderTypeDTO& type : order.JobTypes)
            type.OrderId = order.ServerId;
    }
    for (FieldTicketDTO& ticket : company.Tickets) {
        ForEachRecord(ticket, number);
        for (FieldTicketEmployeeDTO& member : ticket.Employees) {
            // Shift i belongs to hours row i, which works because Staff makes as many shifts as
            // there are hours rows. Both LocalIds exist only after the numbering above.
            for (std::size_t i = 0; i < member.Shifts.size(); ++i) {
                member.Shifts[i].EmployeeEntryLocalId = member.LocalId;
                member.Shifts[i].HoursEntryLocalId = ticket.Hours[i].LocalId;
            }
        }
        CompleteTicket(ticket);
        ticket.Amount = ticket.Total;
    }
}

} // namespace Sample

CompanyData SampleCompany(QDate today)
{
    CompanyData company{.Reference = Sample::Organisation()};
    company.Reference.Products = Sample::PriceBook();
    company.Orders = Sample::Orders(company.Reference, today);
    company.Tickets = Sample::Tickets(company.Reference, today);
    Sample::Number(company);
    return company;
}

} // namespace Velq::Practice
