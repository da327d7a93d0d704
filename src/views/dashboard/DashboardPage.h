/*
 * Declares the dashboard page, which owns a view model for its own data and uses the application's
 * for the connection state. Its grid handlers form an order set and a ticket set; in both, the
 * keyboard and the details menu entry meet in OpenOrder or OpenTicket.
 */
#pragma once

#include "services/App.h"
#include "ui/Bindings.h"
#include "ui/grid/DataGrid.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/dashboard/DashboardPageViewModel.h"
#include "views/SyncWatcherPage.h"

namespace Velq {

/// The start page: the state of the synchronisation, the next orders, and the tickets still in the crew's hands.
class DashboardPage : public SyncWatcherPage
{
    Q_OBJECT

public:
    DashboardPage();

    // The return type is qualified because inside this class the plain name MainViewModel means
    // this function.
    static const Ref<Velq::MainViewModel>& MainViewModel() { return App::ViewModel(); }

    const Ref<DashboardPageViewModel>& ViewModel() const { return _viewModel; }

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    void OnNavigatedFrom() override;

private:
    QWidget* SummaryCard();
    QWidget* OrdersCard();
    QWidget* TicketsCard();

    void SyncOrders_Click();

    void OrderList_KeyDown(int key);
    void OrderList_Sorting(int column);
    void OrderList_RightTapped(int row);
    void OrderList_DoubleTapped();
    void OrderListFlyoutViewDetails_Click();
    void OrderListFlyoutCreateTicket_Click();
    void OpenOrder(Transition transition);

    void TicketList_KeyDown(int key);
    void TicketList_Sorting(int column);
    void TicketList_RightTapped(int row);
    void TicketList_DoubleTapped();
    void TicketListFlyoutViewDetails_Click();
    void OpenTicket(Transition transition);

    const Ref<DashboardPageViewModel> _viewModel = New<DashboardPageViewModel>();
    // Takes _viewModel as its source, so it must stay declared after it.
    Bindings<DashboardPageViewModel> _bind{_viewModel};
    Bindings<Velq::MainViewModel> _bindMain;
    // Both grids are null until OrdersCard and TicketsCard have run within the constructor.
    DataGrid<JobOrderListItemModel>* _orders = nullptr;
    DataGrid<FieldTicketListItemModel>* _tickets = nullptr;
};

} // namespace Velq
