/*
 * Shows one job order, found by the Guid that navigation passes in. First load and refresh both
 * await a view model and end in SetViewModel, which feeds the cards and the page's own bindings,
 * stops the ring and shows or clears the notice. A view model without its order still becomes the
 * page's own, but the cards are given null in its place.
 */
#include "views/orders/OrderDetailPage.h"

#include "services/Pages.h"
#include "ui/controls/Progress.h"
#include "views/StatusDisplay.h"
#include "views/orders/OrderContent.h"

namespace Velq {

OrderDetailPage::OrderDetailPage()
    : OrderLoadingProgressRing(Make<ProgressRing>("OrderLoadingProgressRing")),
      _notice(Make<TextBlock>("OrderNotice")->Wrapped()),
      _content(Make<OrderContent>("OrderContent"))
{
    auto* title = Title("Job Order");
    auto* status = Make<Badge>("OrderStatus");
    auto* commands = Make<CommandBar>("mainCommandBar");
    auto* back = commands->Add("ReturnButton", "Return", "arrow_back");
    auto* refresh = commands->Add("RefreshButton", "Refresh", "refresh");
    auto* create = commands->Add("CreateTicketButton", "Create ticket", "add_circle", ButtonKind::Primary);

    Compose({
        .Heading = Row({title, status, Stretch()}, 2 * Theme::Gap),
        .Commands = commands,
        .Body = Column({Align(OrderLoadingProgressRing, Qt::AlignHCenter), _notice, _content}),
    });
    // The scroll area is looked up after Compose, which puts the page together, because it has to
    // exist before it can be named.
    findChild<QScrollArea*>()->setObjectName("orderBody");
    _notice->hide();

    _bind.Visible(_content, &OrderViewModel::IsLoaded);
    _bind.Visible(status, &OrderViewModel::IsLoaded);
    for (Button* command : {refresh, create})
        _bind.Enabled(command, [](OrderViewModel& order) { return order.CanRefresh() && order.IsLoaded(); });
    _bind.OneWay(&OrderViewModel::Model, [title, status](const Ref<JobOrder>& order) {
        if (!order)
            return;
        // Without an order number the text would end in a space, which trimmed() removes: "Job
        // Order " becomes "Job Order".
        title->setText(QString("Job Order " + order->OrderNumber.OrEmpty()).trimmed());
        status->Set(Format::Name(order->Status), ToneOf(order->Status));
    });

    OnClick(back, &OrderDetailPage::ReturnButton_Click);
    OnClick(refresh, &OrderDetailPage::RefreshButton_Click);
    OnClick(create, &OrderDetailPage::CreateTicketButton_Click);
}

void OrderDetailPage::SetViewModel(Ref<OrderViewModel> value)
{
    if (value == _viewModel)
        return;
    _viewModel = std::move(value);
    // The cards dereference the order without a check, so a view model that has none must not
    // reach them.
    _content->SetOrder(HasOrder() ? _viewModel : nullptr);
    _bind.SetSource(_viewModel);
    ShowNotice(HasOrder() ? "" : "This job order is no longer stored on this device.");
    OnPropertyChanged("ViewModel");
}

void OrderDetailPage::ShowNotice(const QString& sentence)
{
    OrderLoadingProgressRing->hide();
    _notice->setText(sentence);
    _notice->setVisible(!sentence.isEmpty());
}

Task<> OrderDetailPage::OnNavigatedTo(NavigationEventArgs e)
{
    if (_viewModel)
        _viewModel->ResetLoaded();
    try {
        SetViewModel(co_await OrderViewModel::CreateFromGuid(e.ParameterAs<Guid>()));
    } catch (...) {
        // The reader gets a sentence in place of the order, and the exception still travels on to
        // the caller.
        ShowNotice("This job order could not be read.");
        throw;
    }
}

void OrderDetailPage::ReturnButton_Click()
{
    GoBack();
}

void OrderDetailPage::CreateTicketButton_Click()
{
    // Until the store has answered, _viewModel is null and has no Id to pass on.
    if (HasOrder())
        Navigate(Pages::TicketDetail, _viewModel->Id());
}

Task<> OrderDetailPage::RefreshButton_Click()
{
    // Loads a new view model for the same Id. SetViewModel ignores the one it already holds, so
    // renewing that one in place would not pass through it.
    if (HasOrder())
        SetViewModel(co_await OrderViewModel::CreateFromGuid(_viewModel->Id()));
}

} // namespace Velq
