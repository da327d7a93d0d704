/*
 * Builds the editor for one priced line and runs the price book search behind its product box.
 * Typing refills the shared suggestion list. Picking a suggestion, or submitting a code that fits
 * exactly one product, ends in the same step, which hands the product to the view model and moves
 * on to the quantity. Searches can overlap, so a counter decides whose answer counts.
 */
#include "views/tickets/TicketLineItemPage.h"

#include "core/Log.h"
#include "services/App.h"
#include "views/tickets/DiscountInputs.h"

namespace Velq {
namespace {

using Line = FieldTicketLineItemViewModel;

Suggestion Describe(const Ref<Product>& product)
{
    return {.BoxText = product->ProductName.OrEmpty(),
            .Title = product->ProductName.OrEmpty(),
            .Detail = product->ProductCode.OrEmpty(),
            .Trailing = Format::Currency(product->Price)};
}

QString RuleOf(const Line& line)
{
    return line.Product() ? Format::Name(line.Product()->PriceRules) : QString();
}

QString MinimumOf(const Line& line)
{
    // No product and a product without a minimum both end as an empty text, while a minimum of 0
    // is still written out.
    const auto minimum = line.Product() ? line.Product()->Minimum : std::nullopt;
    return minimum ? Format::Plain(*minimum) : QString();
}

} // namespace

TicketLineItemPage::TicketLineItemPage()
{
    // The search box is the first input, so it has the focus when the page opens and gets it back
    // after a failed save.
    ComposeEditor("Line item", "line item", Column({ProductCard(), PriceCard()}), ProductSearchBox);
}

QWidget* TicketLineItemPage::ProductCard()
{
    auto* code = Make<TextBox>("ProductCodeBox");
    auto* description = Make<TextBox>("DescriptionBox");
    auto* notes = Make<TextBox>("NotesBox");
    ProductSearchBox->setPlaceholderText("Search the price book by name or code");
    // The box is given the address of the list, so a search has only to refill the list.
    ProductSearchBox->SetItems(&_productSuggestions, Describe);

    QWidget* card = Card("", Form(4, {
                                         Grow(Field("Product", ProductSearchBox), 4),
                                         Field("Code", code),
                                         Grow(Field("Description", description), 3),
                                         Grow(Field("Notes", notes), 4),
                                     }));

    _bind.TwoWay(code, &Line::ProductCode, &Line::SetProductCode);
    _bind.TwoWay(description, &Line::Description, &Line::SetDescription);
    _bind.TwoWay(notes, &Line::Notes, &Line::SetNotes);
    On(ProductSearchBox, &AutoSuggestBox::TextTyped, &TicketLineItemPage::ProductSearchBox_TextChanged);
    On(ProductSearchBox, &AutoSuggestBox::SuggestionChosen, &TicketLineItemPage::ProductSearchBox_SuggestionChosen);
    On(ProductSearchBox, &AutoSuggestBox::QuerySubmitted, &TicketLineItemPage::ProductSearchBox_QuerySubmitted);
    return card;
}

QWidget* TicketLineItemPage::PriceCard()
{
    auto* price = Make<DecimalBox>("PriceBox", NumberBox::Options{.Places = 2});
    const DiscountInputs discount;
    auto* rule = Make<TextBlock>("PriceRuleText");
    auto* minimum = Make<TextBlock>("MinimumText");
    auto* subTotal = Make<TextBlock>("LineSubTotalText");
    auto* total = Make<TextBlock>("LineTotalText", "", TextStyle::Figure);

    QWidget* card = Card("", Form(4, {
                                         Field("Quantity", _quantity),
                                         Field("Price", price),
                                         Field("Discount type", discount.Type),
                                         Field("Discount", discount.Amount),
                                         Grow(Rule(), 4),
                                         Field("Price rule", rule),
                                         Field("Minimum", minimum),
                                         Field("Sub-total", subTotal),
                                         Field("Line total", total),
                                     }));

    _bind.TwoWay(_quantity, &Line::Quantity, &Line::SetQuantity);
    _bind.TwoWay(price, &Line::Price, &Line::SetPrice);
    discount.Bind(_bind);
    _bind.Text(rule, RuleOf);
    _bind.Text(minimum, MinimumOf);
    _bind.Text(subTotal, [](Line& line) { return Format::Currency(line.SubTotal()); });
    _bind.Text(total, [](Line& line) { return Format::Currency(line.Total()); });
    return card;
}

void TicketLineItemPage::ProductSearchBox_SuggestionChosen(int index)
{
    ChooseProduct(_productSuggestions[index]);
}

Task<> TicketLineItemPage::ProductSearchBox_QuerySubmitted(QString queryText)
{
    // A chosen suggestion has moved the focus on already.
    if (window()->focusWidget() != ProductSearchBox)
        co_return;
    // Searches again, because the search started by typing may still be under way. This call
    // becomes the newest one, so the older answer is dropped.
    co_await UpdateProductSuggestions(queryText);
    // The text may have changed during the wait, and then this query no longer speaks for the box.
    // A search that failed or found nothing stops here too.
    if (ProductSearchBox->text() != queryText || _productSuggestions.IsEmpty())
        co_return;
    const auto hasCode = [&](const Ref<Product>& product) {
        return product->ProductCode.OrEmpty().compare(queryText.trimmed(), Qt::CaseInsensitive) == 0;
    };
    // Acts on a single exact code, ignoring case and outer spaces. For "ab1", the products "AB1"
    // and "AB10" count as one match and "AB1" is chosen; two products with the code "AB1" count as
    // two, and the choice is left to the user.
    if (std::ranges::count_if(_productSuggestions, hasCode) != 1)
        co_return;
    const Ref<Product> product = *std::ranges::find_if(_productSuggestions, hasCode);
    ProductSearchBox->SetValue(Describe(product).BoxText);
    ChooseProduct(product);
}

void TicketLineItemPage::ChooseProduct(const Ref<Product>& product)
{
    ViewModel()->SetProduct(product);
    // The product has filled in everything but how many.
    _quantity->setFocus();
    // With the old quantity selected, the first digit typed replaces it.
    _quantity->selectAll();
}

Task<> TicketLineItemPage::UpdateProductSuggestions(QString queryText)
{
    // Numbers the search before it waits. If search 1 answers once search 2 has begun, 1 no longer
    // equals the counter and its products are dropped. An empty text raises the counter too, so
    // emptying the box also discards an answer still on its way.
    const unsigned query = ++_newestQuery;
    _productSuggestions.Clear();
    // Takes down the message of an earlier failed search; a refusal to save uses the same text
    // block and goes with it.
    ShowProblem({});
    if (queryText.isEmpty())
        co_return;
    try {
        auto products = co_await App::Repository().Data().GetProductsAsync(queryText);
        if (query == _newestQuery)
            _productSuggestions.Assign(std::move(products));
    } catch (...) {
        // The failure ends here, so a caller awaiting the search does not have to handle it.
        Log::Error("Product search failed", std::current_exception());
        ShowProblem("The price book could not be searched: " + MessageOf(std::current_exception()));
    }
}

} // namespace Velq
