#pragma once

#include "viewmodels/BusyViewModel.h"
#include "viewmodels/pricebook/PricebookItemDataViewModel.h"

namespace Velq {

/// The price book: every product, narrowed by category and words, with one customer's prices laid over the list prices.
/// Of loads and filterings that overlap, only the newest fills the list.
class PricebookPageViewModel : public BusyViewModel
{
public:
    /// The rows shown.
    ObservableCollection<Ref<PricebookItemDataViewModel>>& Products() { return _products; }

    // Neither takes effect before the next FilterData.
    const Ref<Company>& FilteredCompany() const { return _filteredCompany; }
    void SetFilteredCompany(Ref<Company> value) { Set(_filteredCompany, std::move(value), "FilteredCompany"); }

    const Ref<ProductCategory>& FilteredCategory() const { return _filteredCategory; }
    void SetFilteredCategory(Ref<ProductCategory> value)
    {
        Set(_filteredCategory, std::move(value), "FilteredCategory");
    }

    /// What is shown is not what was asked for, and why. The price book's own window has no status bar to say so.
    const QString& Failure() const { return _failure; }

    /// Starts reading every product, to show it at its list price.
    void LoadProducts() { Launch(LoadProductsAsync()); }
    /// Applies the customer's prices, and shows the category's products whose code or name holds any of the words.
    void FilterData(const QString& queryText) { Launch(FilterDataAsync(queryText)); }

private:
    Task<> LoadProductsAsync();
    void ReportReadFailure(const QString& logMessage, const QString& consequence);
    Task<> FilterDataAsync(QString queryText);
    /// Says whether it changed the prices.
    Task<bool> LoadCompanyPrices();
    void ApplyPrices(const List<CompanyPrice>& prices);
    List<PricebookItemDataViewModel> RowsThatPass() const;

    ObservableCollection<Ref<PricebookItemDataViewModel>> _products;
    /// Every row, in the store's order.
    List<PricebookItemDataViewModel> MasterProductList;
    Ref<Company> _filteredCompany;
    Ref<ProductCategory> _filteredCategory;

    QString _failure;

    // What the rows show now.
    std::optional<int> _loadedCompany;
    std::optional<int> filteredCategoryId;
    Text filteredText;

    /// The newest load, while it is under way.
    std::optional<Completion<>> _load;
    int _newestLoad = 0;
    int _newestRequest = 0;
};

} // namespace Velq
