/*
 * Fills the price book's list in two stages: a load reads the products, and a filtering then
 * fetches the chosen customer's prices and picks the rows to show. Numbered requests keep
 * overlapping coroutines apart: after waiting, each compares its number with the newest and gives
 * up if it was overtaken. The master list keeps the rows that are filtered out, so a new filtering
 * needs no new read of the products.
 */
#include "viewmodels/pricebook/PricebookPageViewModel.h"

#include "core/Format.h"
#include "services/App.h"
#include "viewmodels/tickets/ServerIds.h"

#include <QHash>

namespace Velq {

Task<> PricebookPageViewModel::LoadProductsAsync()
{
    const auto busy = KeepBusy();
    // A load overtakes earlier filterings, but a filtering does not overtake a load: if the load
    // takes 1 and a filtering then 2, _newestLoad is still 1 and the load fills the list.
    const int request = _newestLoad = ++_newestRequest;
    const auto ended = qScopeGuard([&, load = _load.emplace()] {
        load.SetResult();
        // An older load that ends late must leave _load alone, as it then belongs to the newer
        // one.
        if (request == _newestLoad)
            _load.reset();
    });
    _products.Clear();
    MasterProductList.clear();

    List<ProductListItemModel> products;
    try {
        products = co_await App::Repository().Data().GetProductListAsync();
        Set(_failure, "", "Failure");
    } catch (...) {
        ReportReadFailure("Error Loading Products", "The price book could not be read");
    }
    if (request != _newestLoad)
        co_return;
    for (const auto& product : products)
        MasterProductList.push_back(New<PricebookItemDataViewModel>(product));
    _products.Assign(MasterProductList);
    _loadedCompany.reset();
    filteredCategoryId.reset();
    filteredText = "";
}

// Call this only inside a catch block: it takes the error from std::current_exception.
void PricebookPageViewModel::ReportReadFailure(const QString& logMessage, const QString& consequence)
{
    ReportFailure(std::current_exception(), logMessage);
    Set(_failure, consequence + ": " + MessageOf(std::current_exception()), "Failure");
}

Task<> PricebookPageViewModel::FilterDataAsync(QString queryText)
{
    const int request = ++_newestRequest;
    // What is typed or chosen while the products are on their way is meant for them.
    if (_load)
        co_await _load->Wait();
    if (request != _newestRequest)
        co_return;

    co_await LoadCompanyPrices();
    const Text text = Format::Culture().toLower(queryText);
    if (request != _newestRequest || (text == filteredText && IdOf(_filteredCategory) == filteredCategoryId))
        co_return;

    filteredCategoryId = IdOf(_filteredCategory);
    filteredText = text;
    _products.Assign(RowsThatPass());
}

Task<bool> PricebookPageViewModel::LoadCompanyPrices()
{
    std::optional<int> company = IdOf(_filteredCompany);
    if (company == _loadedCompany)
        co_return false;

    const auto busy = KeepBusy();
    List<CompanyPrice> prices;
    try {
        if (company)
            prices = co_await App::Repository().Data().GetCompanyPricingAsync(*company);
        // Another customer was chosen during the read. _loadedCompany stays as it was, so these
        // prices do not pass for loaded.
        if (company != IdOf(_filteredCompany))
            co_return false;
        // Without rows, the message may be that of a failed product load and has to stay.
        if (!MasterProductList.empty())
            Set(_failure, "", "Failure");
    } catch (...) {
        // Back to the list prices: the last customer's must not stand under this one's name.
        company.reset();
        ReportReadFailure("Error Loading Customer Prices",
                          "These are list prices. The customer's own could not be read");
    }
    // After a failure this is empty, so the next filtering tries the same customer again.
    _loadedCompany = company;
    ApplyPrices(prices);
    co_return true;
}

void PricebookPageViewModel::ApplyPrices(const List<CompanyPrice>& prices)
{
    // Backwards, so that of two prices for one product the first counts.
    QHash<int, Ref<CompanyPrice>> byProduct;
    for (auto price = prices.rbegin(); price != prices.rend(); ++price)
        byProduct.insert((*price)->ProductId, *price);
    // A product without an entry gets null, which removes the previous customer's price.
    for (const auto& row : MasterProductList)
        row->SetCompanyPrice(byProduct.value(row->Model()->ServerId));
}

List<PricebookItemDataViewModel> PricebookPageViewModel::RowsThatPass() const
{
    const int category = filteredCategoryId.value_or(0);
    // One word is enough: "steel pump" keeps the rows that hold either.
    const QStringList words = filteredText.OrEmpty().split(' ', Qt::SkipEmptyParts);

    List<PricebookItemDataViewModel> rows;
    for (const auto& row : MasterProductList) {
        const auto occurs = [&](const QString& word) {
            return row->ProductCode().Contains(word, Qt::CaseInsensitive) ||
                   row->ProductName().Contains(word, Qt::CaseInsensitive);
        };
        if ((category == 0 || row->Model()->CategoryId == category) &&
            (filteredText.IsNullOrEmpty() || std::ranges::any_of(words, occurs)))
            rows.push_back(row);
    }
    return rows;
}

} // namespace Velq
