/*
 * Reads job orders from the local database, either as full records or as rows for a list. A single
 * order is assembled by LoadOrder from its own record, its child tables and the records these
 * refer to. The lists start from ListColumns, which reads a limited set of columns, are narrowed
 * by the query's filters, and are then projected onto list rows. Child rows are tied to an order
 * by its ServerId, while callers name an order by its LocalId.
 */
#include "store/CoreOrderRepository.h"

#include <iostream>

namespace Velq {
namespace {

// Caps the general order list, filtered or not; GetNewOrders takes its limit from the caller
// instead.
constexpr int ListLimit = 100;

// Child tables store the order's ServerId in OrderId, so the LocalId would find nothing here.
template <class Row>
List<Row> RowsOf(Database& database, const JobOrder& order)
{
    return database.Matching<Row>(&Row::OrderId, order.ServerId);
}

// Fills in the order's object members by hand, one query at a time, since Find is given the
// order's key alone.
Ref<JobOrder> LoadOrder(Database& database, const Guid& orderId)
{
    Ref<JobOrder> order = database.Find<JobOrder>(orderId);
    // The members below are read through the order, so an unknown id has to end here with an empty
    // Ref.
    if (!order)
        return nullptr;

    order->Company = database.Find<Company>(order->CompanyId);
    order->Employees = RowsOf<JobOrderEmployee>(database, *order);
    order->Equipment = RowsOf<JobOrderEquipment>(database, *order);
    // Each equipment row needs two further lookups, and either can leave an empty Ref when the
    // item or category is not stored.
    for (const auto& row : order->Equipment) {
        row->Item = database.Find<EquipmentItem>(row->ItemId);
        row->Category = database.Find<EquipmentCategory>(row->CategoryId);
    }
    order->LineItems = RowsOf<JobOrderLineItem>(database, *order);
    for (const auto& line : order->LineItems)
        line->Product = database.Find<Product>(line->ProductId);
    order->JobSpecs = RowsOf<JobSpecFieldEntry>(database, *order);
    order->JobTypes = RowsOf<JobOrderType>(database, *order);
    order->Locations = RowsOf<JobOrderLocation>(database, *order);
    return order;
}

// Project copies members of equal names, so a member added to JobOrderListItemModel needs its
// column here as well, or it is copied from a member that was not read.
TableQuery<JobOrder> ListColumns(Database& database)
{
    return database.Table<JobOrder>().Only(&JobOrder::LocalId, &JobOrder::ServerId, &JobOrder::OrderNumber,
                                           &JobOrder::Status, &JobOrder::Dispatcher, &JobOrder::ContactName,
                                           &JobOrder::ContactPhone, &JobOrder::LocationName, &JobOrder::AssignedTo,
                                           &JobOrder::DateOrdered, &JobOrder::JobDate, &JobOrder::EndDate,
                                           &JobOrder::Description, &JobOrder::CompanyName, &JobOrder::CompanyId);
}

/// The order has a child row whose `member` is `id`.
template <class Row>
Filter HasRow(Database& database, int Row::*member, int id)
{
    // Builds a condition on the order, not a list of orders: the child rows with the wanted id are
    // selected, and the order's ServerId must be among their OrderId values.
    return database.Table<Row>().Where(Col(member) == id).Holds(&Row::OrderId, Col(&JobOrder::ServerId));
}

// Zero means that a numeric filter is not set, and a null or empty search counts as none.
bool FiltersNothing(const JobOrderQuery& filter)
{
    return filter.Search.IsNullOrEmpty() && filter.Division == 0 && filter.JobType == 0 && filter.Location == 0 &&
           filter.Company == 0;
}

// Where changes the query in place, so its result can be dropped and each filter that is set adds
// a further condition.
void Narrow(Database& database, TableQuery<JobOrder>& query, const JobOrderQuery& filter)
{
    if (!filter.Search.IsNull()) {
        // A search for "pump" becomes "%pump%" and matches when any one of the four columns
        // contains it.
        const Text pattern = QString('%' + filter.Search.OrEmpty() + '%');
        query.Where(Col(&JobOrder::CompanyName).Like(pattern) || Col(&JobOrder::Description).Like(pattern) ||
                    Col(&JobOrder::ContactName).Like(pattern) || Col(&JobOrder::LocationName).Like(pattern));
    }
    if (filter.Division > 0)
        query.Where(HasRow(database, &JobOrderType::DivisionId, filter.Division));
    if (filter.JobType > 0)
        query.Where(HasRow(database, &JobOrderType::TypeId, filter.JobType));
    if (filter.Company > 0)
        query.Where(Col(&JobOrder::CompanyId) == filter.Company);
    if (filter.Location > 0)
        query.Where(HasRow(database, &JobOrderLocation::LocationId, filter.Location));
}

// Takes open orders dated today or later, the nearest date first, and stops at count.
List<JobOrderListItemModel> LoadNewOrders(Database& database, int count)
{
    auto rows = Project<JobOrderListItemModel>(
        ListColumns(database)
            .Where(Col(&JobOrder::Status) == JobOrderStatus::Open && Col(&JobOrder::JobDate) >= DateTime::Today())
            .OrderBy(&JobOrder::JobDate)
            .Take(count)
            .ToList());
    // The customer is looked up once per row, after the limit has been applied, so the number of
    // lookups stays within count.
    for (const auto& row : rows) {
        row->AssignedTo = "";
        // An order can arrive before its customer does. It then keeps the name that it came with.
        if (!row->CompanyId)
            row->CompanyName = "";
        else if (const auto customer = database.Find<Company>(row->CompanyId))
            row->CompanyName = customer->Name;
    }
    return rows;
}

} // namespace

Task<List<JobOrder>> CoreOrderRepository::GetAsync()
{
    return Select<JobOrder>();
}

Task<int> CoreOrderRepository::GetCountAsync()
{
    return Count<JobOrder>();
}

Task<Ref<JobOrder>> CoreOrderRepository::GetAsync(Guid orderId)
{
    // The order and its children are loaded inside one Read call, on the connection's side, and
    // handed over complete.
    return db.Read([orderId](Database& database) { return LoadOrder(database, orderId); });
}

Task<List<JobOrder>> CoreOrderRepository::GetAsync(Text search)
{
    return Select<JobOrder>(Col(&JobOrder::Description).Contains(search));
}

Task<List<JobOrder>> CoreOrderRepository::GetForCustomerAsync(int customerId)
{
    return Select<JobOrder>(Col(&JobOrder::CompanyId) == customerId);
}

Task<> CoreOrderRepository::DeleteAsync(Guid orderId)
{
    return Delete<JobOrder>(orderId);
}

Task<List<JobOrderListItemModel>> CoreOrderRepository::GetJobOrderListAsync(std::optional<JobOrderQuery> filter)
{
    return db.Run([filter = std::move(filter)](Database& database) {
        TableQuery<JobOrder> query = ListColumns(database).Take(ListLimit);
        // Sorting by JobDate is requested only along with a filter. Without one, the list holds up
        // to 100 orders in whatever order the database returns them.
        if (filter && !FiltersNothing(*filter))
            Narrow(database, query.OrderBy(&JobOrder::JobDate), *filter);
        return Project<JobOrderListItemModel>(query.ToList());
    });
}

Task<List<JobOrderListItemModel>> CoreOrderRepository::GetNewOrders(int count)
{
    try {
        co_return co_await db.Read([count](Database& database) { return LoadNewOrders(database, count); });
    } catch (...) {
        // The details are written and flushed before the error goes on, so the caller still sees
        // the failure.
        std::cout << DetailsOf(std::current_exception()).toStdString() << '\n' << std::flush;
        throw;
    }
}

} // namespace Velq
