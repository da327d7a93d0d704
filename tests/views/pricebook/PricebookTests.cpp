/*
 * Checks the price book in its two forms, a window of its own and a page in the main frame, by
 * reading formatted cells from its grid. The UsePricebookAppWindow setting picks the form when the
 * menu entry is clicked, so tests that want the page turn it off first. Search, category and
 * customer then narrow or reprice the same grid, and one test changes the prices on the server
 * while the window is open.
 */
#include "harness/AppTest.h"
#include "views/pricebook/PricebookPage.h"

namespace Velq {
namespace {

using namespace Testing;

class Pricebook : public AppTest
{
protected:
    void SetUp() override { StartInTheField(); }

    static QStringList Cells(const char* header)
    {
        Settle();
        return CellsOf("ProductGrid", header);
    }

    // Asks the grid's model instead of looking at colours. The role is read from column 0 and
    // stands for the whole row.
    static bool IsHighlighted(int row)
    {
        return Find<DataGridBase>("ProductGrid")->model()->index(row, 0).data(DataGridBase::HighlightRole).toBool();
    }
};

TEST_F(Pricebook, HasOneWindowOfItsOwnWhereACustomersPricesComeAndGo)
{
    Click("PricebookMenuItem");
    // The second click must find the window already open; another one would bring a second
    // ProductGrid.
    Click("PricebookMenuItem");
    ASSERT_EQ(FindAll("ProductGrid").size(), 1);
    // A QPointer turns null when its object is destroyed, so the check after close() can tell a
    // deleted window from a hidden one.
    const QPointer window = Find("ProductGrid")->window();
    EXPECT_EQ(window->findChild<PricebookPage*>()->MyAppWindow(), window);
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Dashboard);

    // Case and the doubled blank do not matter. One matching word is enough, as the code PCE-720
    // does not keep RNT-830 out.
    Fill("ProductSearchBox", "pce-720  LIGHT");
    EXPECT_EQ(Cells("Code"), (QStringList{"PCE-720", "RNT-830"}));
    // This customer pays $2,025.00 instead of $2,250.00 for PCE-720, a tenth less, and that row is
    // highlighted. RNT-830 has no price of its own for the customer, so it keeps $140.00 and stays
    // plain.
    Choose("CompanyFilter", "Antelope Draw Resources");
    EXPECT_EQ(Cells("Price"), (QStringList{"$2,025.00", "$140.00"}));
    EXPECT_EQ(Cells("Alt. price"), (QStringList{"$1,620.00", ""}));
    EXPECT_TRUE(IsHighlighted(0) && !IsHighlighted(1));

    Choose("CompanyFilter", "-None-");
    EXPECT_EQ(Cells("Price"), (QStringList{"$2,250.00", "$140.00"}));
    EXPECT_FALSE(IsHighlighted(0) || IsShown("CompanyPriceLegend"));
    Inspect(window, "pricebook-window");

    window->close();
    EXPECT_TRUE(Eventually([&] { return window.isNull(); }));
    Click("PricebookMenuItem");
    // More than 50 codes show that the new window does not take over the old one's search.
    EXPECT_GT(Cells("Code").size(), 50);
}

TEST_F(Pricebook, AnOpenOneShowsThePricesOfTheLastSync)
{
    Click("PricebookMenuItem");
    Fill("ProductSearchBox", "PRF-210");
    // Every product gets the same price, so the one on screen is bound to change. The server is
    // altered before the network comes up, and the sync is signalled last.
    Server.Office().ChangeReferenceData([](DataLookupResponseModel& data) {
        for (auto& category : data.Products) {
            for (auto& product : category.Products)
                product.Price = 77;
        }
    });
    Network.SetOnline(true);
    App::SignalBackgroundSync();
    EXPECT_TRUE(Eventually([] { return CellsOf("ProductGrid", "Price") == QStringList{"$77.00"}; }));
}

TEST_F(Pricebook, ASortOutlastsAChangeOfCustomerButNotOfCategory)
{
    App::Settings().SetUsePricebookAppWindow(false);
    Click("PricebookMenuItem");
    EXPECT_EQ(static_cast<PricebookPage*>(WaitForPage(Pages::Pricebook))->MyAppWindow(), nullptr);
    for (const auto& column : Find<DataGridBase>("ProductGrid")->Columns())
        ClickHeader("ProductGrid", column.Header);
    EXPECT_EQ(StatusMessage(), "");

    ClickHeader("ProductGrid", "Price");
    EXPECT_EQ(Cells("Price").first().left(3), "$0.");
    // The codes in price order are the reference. Choosing a customer may change prices, yet the
    // rows must stay where they are.
    const QStringList sorted = Cells("Code");
    Choose("CompanyFilter", "Antelope Draw Resources");
    EXPECT_EQ(Cells("Code"), sorted);
    Inspect(&MainWindow(), "pricebook");

    Choose("CategoryFilter", "Cranes and Rentals");
    // A new category drops the sort by price and lists by code again. That is why only the number
    // of rows is compared once the category is cleared.
    EXPECT_EQ(Cells("Code"), (QStringList{"RNT-800", "RNT-810", "RNT-820", "RNT-830"}));
    EXPECT_EQ(Cells("Price rule"), (QStringList{"Min Qty", "Pkg. Threshold", "Straight", "Straight"}));
    Choose("CategoryFilter", "-None-");
    EXPECT_EQ(Cells("Code").size(), sorted.size());
    // A search of nothing but blanks finds no product, unlike a filter set to -None-.
    Fill("ProductSearchBox", "  ");
    EXPECT_EQ(Cells("Code"), QStringList());
}

TEST_F(Pricebook, AMinimumIsMoneyOnlyUnderMinTotal)
{
    App::Settings().SetUsePricebookAppWindow(false);
    Click("PricebookMenuItem");
    Fill("ProductSearchBox", "PRF-2");
    // Read this list and the next one row by row: Min Qty goes with 3000, Threshold with 40, Pkg.
    // Threshold with 4, and Straight with an empty cell. Only Min Total is written as an amount,
    // $960.00.
    EXPECT_EQ(Cells("Price rule"), (QStringList{"Min Qty", "Threshold", "Threshold", "Min Total", "Straight",
                                                "Pkg. Threshold", "Straight", "Straight", "Straight"}));
    EXPECT_EQ(Cells("Minimum"), (QStringList{"3000", "40", "40", "$960.00", "", "4", "", "", ""}));
    Inspect(&MainWindow(), "pricebook-minimums");
}

} // namespace
} // namespace Velq
