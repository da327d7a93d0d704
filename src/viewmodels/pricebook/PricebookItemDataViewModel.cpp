/*
 * Lays one customer's price over a product's list price and tells the bindings what changed by it.
 * The getters choose between the two at each call, so SetCompanyPrice only swaps the reference in
 * the model and compares the results before and after. The same getters supply the sort keys, so
 * sorting follows the prices shown.
 */
#include "viewmodels/pricebook/PricebookItemDataViewModel.h"

#include <QHash>

namespace Velq {

Decimal PricebookItemDataViewModel::Price() const
{
    return HasCompanyPrice() ? _model->CompanyPrice->Price : _model->Price;
}

std::optional<Decimal> PricebookItemDataViewModel::Minimum() const
{
    // The fallback is made for each value by itself: a customer's price without a minimum leaves
    // the product's own minimum in force.
    return HasCompanyPrice() && _model->CompanyPrice->Minimum ? _model->CompanyPrice->Minimum : _model->Minimum;
}

std::optional<Decimal> PricebookItemDataViewModel::AltPrice() const
{
    return HasCompanyPrice() && _model->CompanyPrice->AltPrice ? _model->CompanyPrice->AltPrice : _model->AltPrice;
}

QString PricebookItemDataViewModel::PriceRules() const
{
    switch (_model->PriceRules) {
    case Velq::PriceRules::Straight:
        return "Straight";
    case Velq::PriceRules::MinimumTotal:
        return "Min Total";
    case Velq::PriceRules::MinimumQuantity:
        return "Min Qty";
    case Velq::PriceRules::Threshold:
        return "Threshold";
    case Velq::PriceRules::PackageThreshold:
        return "Pkg. Threshold";
    }
    return "N/A";
}

RowBrush PricebookItemDataViewModel::RowBackground() const
{
    return HasCompanyPrice() ? RowBrush::AccentLightColorBrush : RowBrush::SystemControlTransparentBrush;
}

void PricebookItemDataViewModel::SetCompanyPrice(Ref<CompanyPrice> companyPrice)
{
    // These must be read before the swap below. A list price of 10 replaced by a customer's 10
    // announces no Price, but still HasCompanyPrice and RowBackground.
    const Decimal price = Price();
    const auto minimum = Minimum();
    const auto altPrice = AltPrice();
    const bool hadCompanyPrice = HasCompanyPrice();

    _model->CompanyPrice = std::move(companyPrice);
    if (Price() != price)
        OnPropertyChanged("Price");
    if (AltPrice() != altPrice)
        OnPropertyChanged("AltPrice");
    if (Minimum() != minimum)
        OnPropertyChanged("Minimum");
    if (HasCompanyPrice() != hadCompanyPrice)
        OnPropertiesChanged({"HasCompanyPrice", "RowBackground"});
}

std::function<SortKey(const PricebookItemDataViewModel&)>
PricebookItemDataViewModel::SortKeyOf(const QString& propertyName)
{
    using Row = PricebookItemDataViewModel;
    static const QHash<QString, std::function<SortKey(const Row&)>> keys{
        {"ProductCode", &Row::ProductCode},
        {"ProductName", &Row::ProductName},
        {"Units", &Row::Units},
        {"Price", &Row::Price},
        {"Minimum", &Row::Minimum},
        {"AltPrice", &Row::AltPrice},
        {"PriceRules", &Row::PriceRules},
    };
    return keys.value(propertyName);
}

} // namespace Velq
