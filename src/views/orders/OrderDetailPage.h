#pragma once

#include "ui/Bindings.h"
#include "ui/navigation/Page.h"
#include "viewmodels/orders/OrderViewModel.h"

namespace Velq {

class OrderContent;

/// One job order, to be read and turned into a ticket.
class OrderDetailPage : public Page
{
    Q_OBJECT

public:
    OrderDetailPage();

    /// Null until the store has answered.
    const Ref<OrderViewModel>& ViewModel() const { return _viewModel; }
    void SetViewModel(Ref<OrderViewModel> value);

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;

private:
    bool HasOrder() const { return _viewModel && _viewModel->IsLoaded(); }
    /// Puts a sentence where the order would be, and stops the ring.
    void ShowNotice(const QString& sentence);

    void ReturnButton_Click();
    void CreateTicketButton_Click();
    Task<> RefreshButton_Click();

    Ref<OrderViewModel> _viewModel;
    Bindings<OrderViewModel> _bind;
    QWidget* OrderLoadingProgressRing;
    TextBlock* _notice;
    OrderContent* _content;
};

} // namespace Velq
