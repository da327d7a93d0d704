/*
 * Checks how the order list copes with overlapping loads and searches, and how an order's details
 * cope with absent data. Three orders go straight into the database. Requests then run in the
 * background, and Ids settles them before it reads the rows, so a test can issue several requests
 * first and see just their joint result.
 */
#include "harness/HeadlessApp.h"
#include "store/Schema.h"
#include "viewmodels/orders/OrderListPageViewModel.h"
#include "viewmodels/orders/OrderViewModel.h"

namespace Velq {
namespace {

using namespace Testing;

class OrderList : public testing::Test
{
protected:
    OrderList()
    {
        Database database(Schema::DatabasePath());
        for (int id = 0; JobOrder order : {JobOrder{.Description = "Set plug"},
                                           JobOrder{.Description = "Cut tubing", .ContactName = "Ray"},
                                           JobOrder{.Description = "Set packer", .CompanyName = "Raytown Oil"}}) {
            order.LocalId = NewGuid();
            order.ServerId = ++id;
            database.Insert(order);
        }
    }

    static std::vector<int> Ids(const OrderListPageViewModel::Collection& rows)
    {
        Settle();
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->ServerId);
        return ids;
    }

    HeadlessApp Application;
    const Ref<OrderListPageViewModel> Model = New<OrderListPageViewModel>();
};

TEST_F(OrderList, OfOverlappingRequestsOnlyTheNewestFillsTheList)
{
    Model->LoadOrders();
    Model->QueryOrders("plug");
    Model->QueryOrders("tubing");
    std::vector<int> counts;
    const QObject watcher;
    QObject::connect(&Model->Orders(), &ObservableCollectionBase::CollectionChanged, &watcher, [&] {
        counts.push_back(Model->Orders().Count());
        // The rows arrive while the flag is still set; it falls afterwards.
        EXPECT_TRUE(Model->IsLoading());
    });
    EXPECT_EQ(Ids(Model->Orders()), std::vector{2});
    EXPECT_EQ(counts, std::vector{1});
    // The superseded load still supplies the full list, though it does not fill the visible one.
    EXPECT_EQ(Model->MasterOrdersList().size(), 3);

    Model->QueryOrders("plug");
    Model->LoadOrders();
    Model->LoadOrders();
    EXPECT_EQ(Ids(Model->Orders()), (std::vector{1, 2, 3}));
    EXPECT_EQ(Model->MasterOrdersList().size(), 3);
    EXPECT_FALSE(Model->IsLoading());
}

TEST_F(OrderList, SuggestsFromTheFullListByTheNumberOfWordsMatched)
{
    Model->LoadOrders();
    Model->QueryOrders("plug");
    Settle();
    // Order 3 matches both words, Ray in Raytown and Set, so it comes first; 1 and 2 match one
    // word each and keep their order. Upper and lower case count, so ray finds nothing.
    const std::pair<Text, std::vector<int>> cases[] = {
        {" Ray  Set", {3, 1, 2}}, {"ray", {}}, {"tub", {2}}, {"  ", {}}, {nullptr, {}}};
    for (const auto& [text, ids] : cases) {
        Model->UpdateOrderSuggestions(text);
        EXPECT_EQ(Ids(Model->OrderSuggestions()), ids) << text.OrEmpty().toStdString();
    }
}

TEST(OrderDetails, CopesWithMissingListsUnitsAndOrders)
{
    const auto order = New<JobOrder>();
    order->Equipment.Add(New<JobOrderEquipment>());
    OrderViewModel details(order);
    EXPECT_FALSE(order->Employees.IsNull() || order->LineItems.IsNull());
    EXPECT_TRUE((*details.Equipment())[0]->Item().IsNull() && (*details.Equipment())[0]->Category().IsNull());
    EXPECT_TRUE(details.IsNotLoaded());

    const Announcements announced(details);
    details.SetId(NewGuid());
    // The first call has written its id into the order, so this one changes nothing and Id is
    // announced once.
    details.SetId(order->LocalId);
    details.ResetLoaded();
    EXPECT_EQ(announced.Names, (QStringList{"Id", "IsLoaded", "IsNotLoaded"}));
    EXPECT_TRUE(details.IsLoaded());

    // Without an order, setting an id is accepted without effect on the loaded state, and the line
    // items are empty instead of null.
    OrderViewModel none(nullptr);
    none.SetId(NewGuid());
    EXPECT_TRUE(none.IsNotLoaded() && none.LineItems()->IsEmpty());
}

} // namespace
} // namespace Velq
