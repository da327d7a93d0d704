#pragma once

#include "core/ObservableCollection.h"
#include "model/ListItems.h"
#include "viewmodels/dashboard/SyncWatcherViewModel.h"

namespace Velq {

/// The dashboard: the counts, the next orders, the tickets still in the crew's hands, and the synchronisation.
class DashboardPageViewModel : public SyncWatcherViewModel
{
public:
    DashboardPageViewModel();

    ObservableCollection<Ref<JobOrderListItemModel>>& OpenOrders() { return _openOrders; }
    ObservableCollection<Ref<FieldTicketListItemModel>>& DraftTickets() { return _draftTickets; }

    const Ref<JobOrderListItemModel>& SelectedOrder() const { return _selectedOrder; }
    void SetSelectedOrder(Ref<JobOrderListItemModel> value) { Set(_selectedOrder, std::move(value), "SelectedOrder"); }

    const Ref<FieldTicketListItemModel>& SelectedTicket() const { return _selectedTicket; }
    void SetSelectedTicket(Ref<FieldTicketListItemModel> value)
    {
        Set(_selectedTicket, std::move(value), "SelectedTicket");
    }

    int Orders() const { return _orders; }
    int Tickets() const { return _tickets; }
    const QString& SyncMessage() const { return Message(); }
    QString VersionNumber() const;
    const QString& TicketPrefix() const { return _ticketPrefix; }

    Task<> LoadData();
    // Each of these reports its own failure, so that the others still run.
    Task<> LoadStatistics();
    Task<> LoadOrders();
    Task<> LoadTickets();

    void BeginSync();
    void UpdateSyncStatus(unsigned progress) override;

private:
    ObservableCollection<Ref<JobOrderListItemModel>> _openOrders;
    ObservableCollection<Ref<FieldTicketListItemModel>> _draftTickets;
    Ref<JobOrderListItemModel> _selectedOrder;
    Ref<FieldTicketListItemModel> _selectedTicket;
    int _orders = 0;
    int _tickets = 0;
    QString _ticketPrefix;
    /// The progress at which the lookup lists were last reloaded.
    unsigned currentSyncProgress = 0;
};

} // namespace Velq
