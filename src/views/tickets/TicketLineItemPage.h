/*
 * Declares the editor page for a priced line, whose search box handlers share one suggestion list
 * and one search counter.
 */
#pragma once

#include "ui/controls/AutoSuggestBox.h"
#include "ui/controls/DecimalBox.h"
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"
#include "views/tickets/TicketRowPage.h"

namespace Velq {

/// Edits one priced line: its product, texts, quantity, price and discount.
class TicketLineItemPage final : public TicketRowPage<FieldTicketLineItemViewModel, FieldTicketLineItem>
{
public:
    TicketLineItemPage();

    const ObservableCollection<Ref<Product>>& ProductSuggestions() const { return _productSuggestions; }
    QSize PreferredWindowSize() const override { return {760, 600}; }

private:
    QWidget* ProductCard();
    QWidget* PriceCard();

    Task<> ProductSearchBox_TextChanged(QString text) { return UpdateProductSuggestions(std::move(text)); }
    void ProductSearchBox_SuggestionChosen(int index);
    Task<> ProductSearchBox_QuerySubmitted(QString queryText);
    void ChooseProduct(const Ref<Product>& product);
    // Takes the text by value: the coroutine keeps its own copy, where a reference could dangle
    // after the first wait.
    Task<> UpdateProductSuggestions(QString queryText);

    ObservableCollection<Ref<Product>> _productSuggestions;
    // Number of the latest search; an answer to an earlier one is discarded.
    unsigned _newestQuery = 0;
    // Both boxes are made by member initialisers, so they exist when the constructor body lays
    // them out.
    AutoSuggestBox* const ProductSearchBox = Make<AutoSuggestBox>("ProductSearchBox");
    DecimalBox* const _quantity = Make<DecimalBox>("QuantityBox");
};

} // namespace Velq
