/*
 * Checks the queries for reference data: categories, tools, equipment, prices and products. The
 * tests add rows through the fixture and compare the ids that come back, so an expected list shows
 * both what a filter leaves out and how the rest is sorted.
 */
#include "StoreFixture.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

class Lookups : public StoreFixture
{
protected:
    ILookupRepository& data = repository.Data();
};

TEST_F(Lookups, ListsAreFilteredAndSortedByteWise)
{
    for (int id = 0; const char* name : {"Absent", "cased hole", "Perforating", "Logging"}) {
        Add<JobCategory>(id, [&](auto& category) { category.Name = name; });
        Add<Tool>(id, [&](auto& tool) { tool.Name = name, tool.ToolType = id ? ToolType::Packer : ToolType::Cutter; });
        Add<EquipmentItem>(
            id, [&](auto& item) { item.Number = name, item.Type = id ? EquipmentType::Crane : EquipmentType::Truck; });
        Add<CompanyPrice>(id, [&](auto& price) { price.CompanyId = id % 2; });
        ++id;
    }
    // Upper-case letters sort before lower-case ones, so Logging and Perforating precede cased
    // hole. Category 0 is left out, while the unfiltered equipment list below keeps item 0.
    EXPECT_THAT(Ids(Await(data.GetJobCategoriesAsync())), ElementsAre(3, 2, 1));
    EXPECT_THAT(Ids(Await(data.GetTools(ToolType::Packer))), ElementsAre(3, 2, 1));
    EXPECT_THAT(Ids(Await(data.GetEquipmentAsync(EquipmentType::Crane))), ElementsAre(3, 2, 1));
    EXPECT_THAT(Ids(Await(data.GetEquipmentAsync())), ElementsAre(0, 3, 2, 1));
    EXPECT_THAT(Ids(Await(data.GetCompanyPricingAsync(1))), ElementsAre(1, 3));
    EXPECT_EQ(Await(data.GetEquipmentAsync(3))->Number, "Logging");
    EXPECT_FALSE(Await(data.GetCompanyAsync(0)));
}

TEST_F(Lookups, ProductsAreFoundByNameOrCodeWhateverTheCase)
{
    Add<Product>(1, [](auto& p) { p.ProductCode = "cab-100", p.Price = 12.5_m; });
    Add<Product>(2, [](auto& p) { p.ProductCode = "H-1", p.ProductName = "Cable head"; });
    Add<Product>(3, [](auto& p) { p.RefId = "cab"; });

    // Product 1 matches by code and 2 by name; 3 has the text in RefId, which is not searched.
    // Having neither name nor code, it is missing even for an empty search.
    EXPECT_THAT(Ids(Await(data.GetProductsAsync("CAB"))), ElementsAre(2, 1));
    EXPECT_THAT(Ids(Await(data.GetProductsAsync(""))), ElementsAre(2, 1));
    // The percent sign is taken literally, not as a wildcard.
    EXPECT_THAT(Await(data.GetProductsAsync("%")), IsEmpty());
    EXPECT_THROW(Await(data.GetProductsAsync(Text())), ArgumentError);
    EXPECT_THAT(Pluck(Await(data.GetProductListAsync()), &ProductListItemModel::Price), ElementsAre(0_m, 0_m, 12.5_m));
}

} // namespace
} // namespace Velq
