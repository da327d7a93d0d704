/*
 * Checks how orders are loaded, listed and deleted. Each test stores its own orders and ties
 * related rows to them by OrderId, then compares what comes back. Rows of other orders, dates and
 * customers stand beside the wanted ones to show what must be left out.
 */
#include "StoreFixture.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

class Orders : public StoreFixture
{
protected:
    // The fold adds one row of each listed type, all with the same id and the same order.
    template <class... Row>
    void AddRows(int id, int orderId)
    {
        (Add<Row>(id, [&](Row& row) { row.OrderId = orderId; }), ...);
    }

    IOrderRepository& orders = repository.Orders();
};

TEST_F(Orders, OneLoadsWithItsOwnRowsWhichOutliveItsDeletion)
{
    const auto order = Add<JobOrder>(40, [](auto& o) { o.CompanyId = 5; });
    // There is no order 41; its rows show that loading order 40 does not pick up those of another.
    for (const int id : {40, 41})
        AddRows<JobOrderEmployee, JobOrderEquipment, JobOrderLineItem, JobSpecFieldEntry, JobOrderType,
                JobOrderLocation>(id, id);
    Add<Company>(5);
    Add<EquipmentCategory>(0);
    Add<EquipmentItem>(0);
    Add<Product>(0);

    const auto loaded = Await(orders.GetAsync(order->LocalId));
    EXPECT_THAT((std::vector{Ids(loaded->Employees), Ids(loaded->Equipment), Ids(loaded->LineItems),
                             Ids(loaded->JobSpecs), Ids(loaded->JobTypes), Ids(loaded->Locations)}),
                Each(ElementsAre(40)));
    EXPECT_TRUE(loaded->Company && loaded->Equipment[0]->Category && loaded->LineItems[0]->Product);
    // Item stays null although an EquipmentItem 0 is stored.
    EXPECT_FALSE(loaded->Equipment[0]->Item);

    Await(orders.DeleteAsync(order->LocalId));
    EXPECT_FALSE(Await(orders.GetAsync(order->LocalId)));
    // The line items of both 40 and 41 remain after the deletion.
    EXPECT_EQ(Stored<JobOrderLineItem>(), 2);
}

TEST_F(Orders, TheListFiltersAndIsSortedOnlyThen)
{
    const auto day = [](int number) { return DateTime(2024, 3, number); };
    // Dates fall as ids rise, so the two orders cannot be confused: the unfiltered list comes back
    // as 1 to 5, the filtered ones by ascending date.
    Add<JobOrder>(1, [&](auto& o) { o.JobDate = day(9), o.CompanyName = "O'Brien Oil", o.CompanyId = 5; });
    Add<JobOrder>(2, [&](auto& o) { o.JobDate = day(8), o.Description = "oil well"; });
    Add<JobOrder>(3, [&](auto& o) { o.JobDate = day(7), o.ContactName = "Mr Oil"; });
    Add<JobOrder>(4, [&](auto& o) { o.JobDate = day(6), o.LocationName = "OIL CITY"; });
    Add<JobOrder>(5, [&](auto& o) { o.JobDate = day(5), o.Comment = "oil"; });
    Add<JobOrderType>(1, [](auto& row) { row.OrderId = 2, row.DivisionId = 3; });
    Add<JobOrderType>(2, [](auto& row) { row.OrderId = 2, row.TypeId = 6; });
    Add<JobOrderType>(3, [](auto& row) { row.OrderId = 5, row.DivisionId = 3; });
    Add<JobOrderLocation>(1, [](auto& row) { row.OrderId = 4, row.LocationId = 2; });
    Add<JobOrderLocation>(2, [](auto& row) { row.OrderId = 5, row.LocationId = 2; });

    // Search ignores case and covers company, description, contact and location but not Comment,
    // so oil misses order 5. An underscore matches any character. Division 3 and job type 6 may
    // come from two different rows of order 2. An empty search alone filters nothing, but combined
    // with a location it drops order 5, which has none of the searched texts.
    const std::pair<std::optional<ListQuery>, std::vector<int>> cases[] = {
        {std::nullopt, {1, 2, 3, 4, 5}},
        {ListQuery{.Search = ""}, {1, 2, 3, 4, 5}},
        {ListQuery{.Search = "oil"}, {4, 3, 2, 1}},
        {ListQuery{.Search = "o_l w"}, {2}},
        {ListQuery{.Search = "o'brien", .Company = 5}, {1}},
        {ListQuery{.Company = 6}, {}},
        {ListQuery{.Division = 3}, {5, 2}},
        {ListQuery{.Division = 3, .JobType = 6}, {2}},
        {ListQuery{.Location = 2}, {5, 4}},
        {ListQuery{.Search = "", .Location = 2}, {4}}};
    for (int number = 0; const auto& [filter, expected] : cases)
        EXPECT_EQ(Ids(Await(orders.GetJobOrderListAsync(filter))), expected) << "case " << number++;
    // This overload takes a text instead of an id; of the orders containing oil it finds the one
    // that has it in Description.
    EXPECT_THAT(Ids(Await(orders.GetAsync(Text("oil")))), ElementsAre(2));
    EXPECT_THAT(Ids(Await(orders.GetForCustomerAsync(5))), ElementsAre(1));

    db.InTransaction([&] {
        // Adds 105 orders, which makes 110 in all and 106 for company 5, so both lists run into
        // the limit of 100.
        for (int id = 6; id <= 110; ++id)
            Add<JobOrder>(id, [](auto& o) { o.CompanyId = 5; });
    });
    EXPECT_EQ(Await(orders.GetCountAsync()), 110);
    EXPECT_EQ(Await(orders.GetJobOrderListAsync({})).size(), 100);
    EXPECT_EQ(Await(orders.GetJobOrderListAsync(ListQuery{.Company = 5})).size(), 100);
}

TEST_F(Orders, AListRowCarriesEveryOneOfItsColumns)
{
    JobOrderListItemModel expected;
    // The members that the list row shares with the filled order become the expectation, so a
    // column the query forgets shows as a difference.
    CopyMatchingMembers(*Add<JobOrder>(1, FillColumns<JobOrder>), expected);
    EXPECT_THAT(Differences(*Await(orders.GetJobOrderListAsync({})).at(0), expected), IsEmpty());
}

TEST_F(Orders, NewOrdersAreOpenFromTodayOnAndSurviveAnUnknownCustomer)
{
    const auto add = [&](int id, int days, std::optional<int> customer, JobOrderStatus status = JobOrderStatus::Open) {
        Add<JobOrder>(id, [&](auto& order) {
            order.Status = status;
            order.JobDate = DateTime::Today().AddDays(days);
            order.CompanyId = customer;
            order.CompanyName = "As sent";
            order.AssignedTo = "Sam";
        });
    };
    Add<Company>(5, [](auto& company) { company.Name = "Hawk Oil"; });
    add(1, 2, std::nullopt);
    add(2, 1, 404);
    add(3, 0, 5);
    add(4, -1, 5);
    add(5, 0, 5, JobOrderStatus::InProgress);
    add(6, 3, 5);

    const auto rows = Await(orders.GetNewOrders(3));
    // Left out are 4, dated yesterday, 5, already in progress, and 6, three days ahead.
    EXPECT_THAT(Ids(rows), ElementsAre(3, 2, 1));
    // The name in the customer's own record wins. Customer 404 is not stored, so the order's name
    // is used, and the order without a customer shows an empty name.
    EXPECT_THAT(Pluck(rows, &JobOrderListItemModel::CompanyName), ElementsAre("Hawk Oil", "As sent", ""));
    EXPECT_EQ(rows.at(0)->AssignedTo, "");
}

} // namespace
} // namespace Velq
