#pragma once

#include "ui/Bindings.h"
#include "viewmodels/submit/TicketSignPageViewModel.h"
#include "views/AppWindowPage.h"

namespace Velq {

class InkCanvas;

/// Where the customer reads the ticket and signs it. The total and the pad stay in sight while the lines scroll.
class TicketSignPage : public AppWindowPage
{
    Q_OBJECT

public:
    TicketSignPage();

    const Ref<TicketSignPageViewModel>& ViewModel() const { return _viewModel; }
    void SetViewModel(Ref<TicketSignPageViewModel> value);

    QSize PreferredWindowSize() const override { return {1120, 920}; }
    bool IsBusy() const override { return _viewModel && !_viewModel->IsIdle(); }

signals:
    /// Save was pressed, and whatever was drawn is stored.
    void SignatureUpdated(const Velq::Ref<Velq::FieldTicket>& ticket);

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    /// The history would bring back the lines and the total as they were, and have those signed.
    bool IsKeptInHistory() const override { return false; }

private:
    QWidget* Review();
    QWidget* Totals();
    QWidget* SignatureCard();

    Task<> LoadSignature();
    Task<> SaveButton_Click();
    void CloseButton_Click() { CloseWindow(); }

    Ref<TicketSignPageViewModel> _viewModel;
    Bindings<TicketSignPageViewModel> _bind;
    InkCanvas* SignatureCanvas;
};

} // namespace Velq
