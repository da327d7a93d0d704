/*
 * Shows the price book in a grid narrowed by search text, category and customer. The view model
 * holds the products and the two choices, which reach it through two-way bindings; the search text
 * stays in its box and is passed along with each call of FilterData. When the lookup data is
 * updated, the products are loaded again and filtered by the same text. Sorting works on the view
 * model's collection, the one the grid is bound to.
 */
#include "views/pricebook/PricebookPage.h"

#include "core/Format.h"
#include "services/App.h"
#include "ui/grid/DataGridHelper.h"
#include "ui/theme/Icons.h"
#include "views/ListFilters.h"

namespace Velq {
namespace {

using Model = PricebookPageViewModel;
using Item = PricebookItemDataViewModel;

// No amount gives an empty cell, while an amount of zero is still written as currency, so the two
// can be told apart.
QString Amount(std::optional<Decimal> amount)
{
    return amount ? Format::Currency(*amount) : QString();
}

/// Only under Min Total is the minimum an amount; under the other rules it is a quantity, of feet or shots or hours.
QString MinimumCell(const Item& item)
{
    const auto minimum = item.Minimum();
    // A minimum of 50 is written as currency under MinimumTotal and as a plain 50 under another
    // rule. A missing minimum fails the first test, which also guards the dereference, and comes
    // out of Amount as an empty cell.
    if (minimum && item.Model()->PriceRules != PriceRules::MinimumTotal)
        return Format::Plain(*minimum);
    return Amount(minimum);
}

/// Bold as well as highlighted, since the wash alone is lost in sunlight.
Cell PriceCell(const Item& item)
{
    return {Amount(item.Price()), Tone::Text, item.HasCompanyPrice() ? TextStyle::Strong : TextStyle::Body};
}

DataGrid<Item>* ProductGrid()
{
    const auto money = [](const char* header, const char* tag) {
        return DataGridColumn{.Header = header, .Tag = tag, .Width = 112, .Alignment = Qt::AlignRight};
    };
    auto* grid =
        DataGrid<Item>::Make("ProductGrid", "Products",
                             {
                                 {{"Code", "ProductCode", 120}, &Item::ProductCode},
                                 {{"Product", "ProductName"}, &Item::ProductName},
                                 {{"Unit", "Units", 80}, &Item::Units},
                                 {{"Price rule", "PriceRules", 120}, &Item::PriceRules},
                                 {money("Price", "Price"), PriceCell},
                                 {money("Minimum", "Minimum"), MinimumCell},
                                 {money("Alt. price", "AltPrice"), [](auto& i) { return Amount(i.AltPrice()); }},
                             });
    // The wash follows RowBackground, while the bold price in PriceCell follows HasCompanyPrice.
    // The legend speaks for both, so a change to one condition has to be matched in the other.
    grid->SetHighlight([](const Item& item) { return item.RowBackground() == RowBrush::AccentLightColorBrush; });
    return grid;
}

} // namespace

PricebookPage::PricebookPage()
    : ProductSearchBox(Make<TextBox>("ProductSearchBox", WriteBack::OnEveryChange)), _products(ProductGrid())
{
    ProductSearchBox->setAccessibleName("Search");
    ProductSearchBox->setPlaceholderText("Product code or name");
    ProductSearchBox->addAction(Icons::Get("search", Tone::Muted), QLineEdit::TrailingPosition);
    ProductSearchBox->setFixedWidth(38 * Theme::Gap);
    auto* commands = Make<CommandBar>("mainCommandBar");
    commands->layout()->addWidget(ProductSearchBox);

    // Within the class, MainViewModel names the static method, so the type has to be written with
    // its namespace.
    const Velq::MainViewModel& lookups = *MainViewModel();
    auto* category = FilterBox("CategoryFilter", lookups.ProductCategories(), &ProductCategory::Name, "All categories");
    auto* company = FilterBox("CompanyFilter", lookups.Companies(), &Company::Name, "List prices");
    auto* legend = Make<Badge>("CompanyPriceLegend", "Highlighted: this customer's own prices", Tone::Accent);

    auto* failure = Make<TextBlock>("PricebookFailure", "", TextStyle::Strong, Tone::Danger)->Wrapped();
    QLayout* filters = Column({Form(2, {Field("Category", category), Field("Customer", company)}), failure});
    Compose({
        .Heading = Row({Title("Pricebook"), legend, Stretch()}, 2 * Theme::Gap),
        .Commands = commands,
        .Body = FilteredGridCard(_bind, filters, _products, "No products found."),
        .Scrolls = false,
    });

    _bind.Items(_products, &Model::Products);
    // FilterData is given the search text alone, so both choices must be in the view model by the
    // time Filter_SelectionChanged runs. These bindings are made before that handler is connected.
    _bind.TwoWay(category, &Model::FilteredCategory, &Model::SetFilteredCategory);
    _bind.TwoWay(company, &Model::FilteredCompany, &Model::SetFilteredCompany);
    // Shown when a customer is chosen and there is no failure. The company is tested for null
    // before its ServerId is read, and a company with ServerId 0 counts as no customer.
    _bind.Visible(legend, [](Model& book) {
        return book.FilteredCompany() && book.FilteredCompany()->ServerId != 0 && book.Failure().isEmpty();
    });
    _bind.Text(failure, &Model::Failure);
    _bind.Visible(failure, [](Model& book) { return !book.Failure().isEmpty(); });

    On(ProductSearchBox, &TextBox::Edited, &PricebookPage::ProductSearch_TextChanged);
    On(category, &ChoiceBoxBase::SelectionChanged, &PricebookPage::Filter_SelectionChanged);
    On(company, &ChoiceBoxBase::SelectionChanged, &PricebookPage::Filter_SelectionChanged);
    On(_products, &DataGridBase::Sorting, &PricebookPage::DataGrid_Sorting);
}

const Ref<MainViewModel>& PricebookPage::MainViewModel()
{
    return App::ViewModel();
}

Task<> PricebookPage::OnNavigatedTo(NavigationEventArgs)
{
    // Products that are already there are kept, so coming back to the page does not load them
    // again.
    if (_viewModel->Products().IsEmpty())
        _viewModel->LoadProducts();
    On(MainViewModel().get(), &Velq::MainViewModel::LookupDataUpdated, &PricebookPage::ReloadData);
    // Nothing is awaited here, but the function needs this statement to be a coroutine and so
    // return its Task.
    co_return;
}

void PricebookPage::ReloadData()
{
    // The window may stay open for days, and a sync may have changed any price.
    _viewModel->LoadProducts();
    // LoadProducts takes no search text, so the filter is applied again with what still stands in
    // the box.
    _viewModel->FilterData(ProductSearchBox->Value());
}

void PricebookPage::ProductSearch_TextChanged()
{
    _viewModel->FilterData(ProductSearchBox->Value());
}

void PricebookPage::Filter_SelectionChanged()
{
    _viewModel->FilterData(ProductSearchBox->Value());
}

void PricebookPage::DataGrid_Sorting(int column)
{
    DataGridHelper::Sort(*_products, column, _viewModel->Products());
}

} // namespace Velq
