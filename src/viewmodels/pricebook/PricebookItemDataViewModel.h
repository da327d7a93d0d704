#pragma once

#include "core/BindableBase.h"
#include "core/CollectionSort.h"
#include "model/ListItems.h"
#include "model/ReferenceData.h"

namespace Velq {

/// What a row of the price book stands on. The theme gives the colours.
enum class RowBrush { SystemControlTransparentBrush, AccentLightColorBrush };

/// A row of the price book: a product at its list price, or at the chosen customer's.
class PricebookItemDataViewModel : public BindableBase
{
public:
    explicit PricebookItemDataViewModel(Ref<ProductListItemModel> model) : _model(std::move(model)) {}

    const Ref<ProductListItemModel>& Model() const { return _model; }
    const Text& ProductCode() const { return _model->ProductCode; }
    const Text& ProductName() const { return _model->ProductName; }
    const Text& Units() const { return _model->Units; }

    // Each is the customer's where the customer has one, and the product's otherwise.
    Decimal Price() const;
    std::optional<Decimal> Minimum() const;
    std::optional<Decimal> AltPrice() const;

    bool HasCompanyPrice() const { return _model->CompanyPrice != nullptr; }
    QString PriceRules() const;
    RowBrush RowBackground() const;

    /// Null goes back to the list price.
    void SetCompanyPrice(Ref<CompanyPrice> companyPrice);

    /// Reads the property of that name for sorting; null when there is none.
    static std::function<SortKey(const PricebookItemDataViewModel&)> SortKeyOf(const QString& propertyName);

private:
    Ref<ProductListItemModel> _model;
};

} // namespace Velq
