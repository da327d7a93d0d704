/*
 * Checks the price list when loads, customer changes and text filters overlap, when reads fail,
 * and when a single row changes its customer price. The fixture starts a load without waiting, so
 * the first filter can overlap it. Prices settles the work and joins the visible prices in list
 * order.
 */
#include "harness/HeadlessApp.h"
#include "store/Schema.h"
#include "viewmodels/pricebook/PricebookPageViewModel.h"

namespace Velq {
namespace {

using namespace Testing;

/// A plug at 100 and a packer at 200. Customer 1 pays 90 for the plug, and customer 2 pays 150 for the packer.
class PricebookModel : public testing::Test
{
protected:
    PricebookModel()
    {
        Store.Insert(Product{{1}, "Plug", "A", nullptr, 100});
        Store.Insert(Product{{2}, "Packer", "B", nullptr, 200});
        Store.Insert(CompanyPrice{{1}, 90, {}, {}, 1, 1});
        Store.Insert(CompanyPrice{{2}, 150, {}, {}, 2, 2});
        // A second price for the same customer and product; the earlier 90 is the one expected.
        Store.Insert(CompanyPrice{{3}, 80, {}, {}, 1, 1});
        Model->LoadProducts();
    }

    void Filter(int customer, const char* text)
    {
        Model->SetFilteredCompany(customer ? New<Company>(Company{{customer}}) : nullptr);
        Model->FilterData(text);
    }

    QString Prices()
    {
        Settle();
        EXPECT_FALSE(Model->IsLoading());
        QStringList prices;
        for (const auto& row : Model->Products())
            prices += row->Price().ToString();
        return prices.join(' ');
    }

    HeadlessApp Application;
    Database Store{Schema::DatabasePath()};
    const Ref<PricebookPageViewModel> Model = New<PricebookPageViewModel>();
};

TEST_F(PricebookModel, OfOverlappingLoadsAndFilteringsTheNewestCounts)
{
    Filter(1, "plug");
    EXPECT_EQ(Prices(), "90") << "typed while the products were loading";

    Filter(2, "packer");
    Filter(1, "");
    // Prices of the second customer that were applied late would show as 100 150.
    EXPECT_EQ(Prices(), "90 200") << "back to the first customer before the second one's prices came";

    Filter(2, "packer");
    Model->LoadProducts();
    Model->LoadProducts();
    // The load drops both customer and text, so both products show at list price, and loading
    // twice adds no duplicate rows.
    EXPECT_EQ(Prices(), "100 200");
    Filter(2, "packer");
    EXPECT_EQ(Prices(), "150");
    Filter(0, "PACKER");
    EXPECT_EQ(Prices(), "200");
}

TEST_F(PricebookModel, AFailedReadIsShownAndLeavesNoOtherCustomersPrices)
{
    Filter(1, "");
    // Puts the first customer's 90 in place, so that the 100 below proves it was removed when the
    // read failed.
    Settle();
    Store.Execute("DROP TABLE CompanyPrice");
    Filter(2, "plug");
    EXPECT_EQ(Prices(), "100");
    EXPECT_THAT(Model->Failure(), HasText("These are list prices"));

    Store.Execute("DROP TABLE Product");
    Model->LoadProducts();
    Filter(0, "");
    EXPECT_EQ(Prices(), "");
    EXPECT_THAT(Application.Messages, testing::ElementsAre(HasText("no such table"), HasText("no such table")));
}

TEST(PricebookItem, FallsBackToTheProductsValuesAndAnnouncesOnlyWhatChanged)
{
    PricebookItemDataViewModel row(New<ProductListItemModel>(
        ProductListItemModel{.Price = 10, .Minimum = 5, .AltPrice = 8, .PriceRules = PriceRules(7)}));
    EXPECT_EQ(row.PriceRules(), "N/A");

    // The steps build on one row. At first Minimum 5 and AltPrice 8 still come from the product,
    // so they are not announced; in the second step Price stays 9 and is left out; the last
    // returns to the product's values.
    const std::tuple<Ref<CompanyPrice>, Decimal, QStringList> steps[] = {
        {New<CompanyPrice>(CompanyPrice{.Price = 9}), 5, {"Price", "HasCompanyPrice", "RowBackground"}},
        {New<CompanyPrice>(CompanyPrice{.Price = 9, .Minimum = 4, .AltPrice = 7}), 4, {"AltPrice", "Minimum"}},
        {nullptr, 5, {"Price", "AltPrice", "Minimum", "HasCompanyPrice", "RowBackground"}},
    };
    for (const auto& [price, minimum, names] : steps) {
        const Announcements announced(row);
        row.SetCompanyPrice(price);
        EXPECT_EQ(row.Minimum(), minimum);
        EXPECT_EQ(announced.Names, names);
    }
}

} // namespace
} // namespace Velq
