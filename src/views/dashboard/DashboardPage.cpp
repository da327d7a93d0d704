/*
 * Lays out the dashboard as a summary card above two grids, job orders and draft tickets, and
 * turns key, mouse and menu events on the grids into navigation. The constructor calls the three
 * card builders, which also make the bindings and connect the grid handlers. Row selection is
 * bound both ways to the view model, so the handlers that open an item ask the view model for it
 * and do nothing when there is none. Arriving subscribes to the background synchronisation and
 * loads the data; leaving unsubscribes.
 */
#include "views/dashboard/DashboardPage.h"

#include "core/Log.h"
#include "services/App.h"
#include "ui/controls/Progress.h"
#include "ui/grid/DataGridHelper.h"
#include "views/ListGrids.h"

namespace Velq {
namespace {

using Model = DashboardPageViewModel;

} // namespace

// _bindMain follows the application's view model, which holds the connection state; the rest of
// the page is bound to its own view model through _bind.
DashboardPage::DashboardPage() : _bindMain(App::ViewModel())
{
    Log::Information("Dasboard Initialization!");
    auto* online = Make<Badge>("OnlineIndicator", "Online", Tone::Success);
    auto* offline = Make<Badge>("OfflineIndicator", "Offline", Tone::Warning);
    auto* commands = Make<CommandBar>("SyncCommandBar");
    auto* sync = commands->Add("SyncButton", "Sync now", "sync", ButtonKind::Primary);

    // The page as a whole does not scroll; the two grids are marked to grow and share the height
    // that the summary card leaves. Building the body runs the card builders, so _orders and
    // _tickets are set from here on.
    Compose({
        .Heading = Row({Title("Dashboard"), online, offline, Stretch()}, 2 * Theme::Gap),
        .Commands = commands,
        .Body = Column({SummaryCard(), Grow(OrdersCard()), Grow(TicketsCard())}),
        .Scrolls = false,
    });

    _bindMain.Visible(online, &Velq::MainViewModel::IsOnline);
    _bindMain.Visible(offline, &Velq::MainViewModel::IsNotOnline);
    // Keeps the button from starting a second sync while one is running.
    _bind.Enabled(sync, &Model::IsNotSyncing);
    OnClick(sync, &DashboardPage::SyncOrders_Click);
}

// The two counts are bound through lambdas because the view model gives numbers and the labels
// need strings.
QWidget* DashboardPage::SummaryCard()
{
    auto* message = Make<TextBlock>("SyncMessageLabel", "", TextStyle::Subtitle)->Wrapped();
    auto* bar = Make<ProgressBar>("SyncProgressBar");
    auto* orders = Make<TextBlock>("OrderCount", "", TextStyle::Subtitle);
    auto* tickets = Make<TextBlock>("TicketCount", "", TextStyle::Subtitle);
    auto* prefix = Make<TextBlock>("TicketPrefix", "", TextStyle::Subtitle);
    auto* version = Make<TextBlock>("VersionNumber", "", TextStyle::Subtitle);
    auto* caption = Make<TextBlock>("SyncStatusLabel", "Synchronisation", TextStyle::Caption, Tone::Muted);

    QWidget* card = Card("", Row(
                                 {
                                     Grow(Column({Row({caption, Grow(bar), Stretch(0)}, 12), message}, 4)),
                                     Field("Job orders", orders),
                                     Field("Field tickets", tickets),
                                     Field("Ticket prefix", prefix),
                                     Field("Version", version),
                                 },
                                 5 * Theme::Gap));

    _bind.Text(message, &Model::SyncMessage);
    // Handles both values, so the message returns to the normal tone once the failure is cleared.
    _bind.OneWay(&Model::HasSyncFailed,
                 [message](bool failed) { message->SetTone(failed ? Tone::Danger : Tone::Text); });
    _bind.OneWay(&Model::SyncProgress, [bar](unsigned progress) { bar->setValue(int(progress)); });
    _bind.Visible(bar, &Model::IsSyncing);
    _bind.Text(orders, [](Model& dashboard) { return QString::number(dashboard.Orders()); });
    _bind.Text(tickets, [](Model& dashboard) { return QString::number(dashboard.Tickets()); });
    _bind.Text(prefix, &Model::TicketPrefix);
    _bind.Text(version, &Model::VersionNumber);
    return card;
}

// Sets _orders, which the order handlers dereference without a check, so it has to run before the
// grid can raise an event.
QWidget* DashboardPage::OrdersCard()
{
    _orders = OrderGrid::Make("OpenOrderGrid", "Upcoming job orders", OrderColumns());
    _orders->SetEmptyText("No open job orders from today on.");
    QWidget* card = Card("Upcoming job orders", _orders);

    _bind.Items(_orders, &Model::OpenOrders);
    // The two directions serve different handlers: a row picked in the grid reaches OpenOrder
    // through SelectedOrder, and OrderList_RightTapped selects a row by setting the view model.
    _bind.TwoWay(_orders, &Model::SelectedOrder, &Model::SetSelectedOrder);

    On(_orders, &DataGridBase::KeyDown, &DashboardPage::OrderList_KeyDown);
    On(_orders, &DataGridBase::Sorting, &DashboardPage::OrderList_Sorting);
    On(_orders, &DataGridBase::RightTapped, &DashboardPage::OrderList_RightTapped);
    On(_orders, &DataGridBase::DoubleTapped, &DashboardPage::OrderList_DoubleTapped);
    OnClick(_orders->AddMenuItem("ViewOrderItem", "View details", "visibility"),
            &DashboardPage::OrderListFlyoutViewDetails_Click);
    OnClick(_orders->AddMenuItem("CreateTicketItem", "Create ticket", "add_circle"),
            &DashboardPage::OrderListFlyoutCreateTicket_Click);
    return card;
}

// Mirrors OrdersCard for the drafts, with the same rule that _tickets must be set before its
// handlers run.
QWidget* DashboardPage::TicketsCard()
{
    _tickets = TicketGrid::Make("DraftTicketGrid", "Tickets in progress", TicketColumns());
    _tickets->SetEmptyText("No tickets in progress.");
    QWidget* card = Card("Tickets in progress", _tickets);

    _bind.Items(_tickets, &Model::DraftTickets);
    _bind.TwoWay(_tickets, &Model::SelectedTicket, &Model::SetSelectedTicket);

    On(_tickets, &DataGridBase::KeyDown, &DashboardPage::TicketList_KeyDown);
    On(_tickets, &DataGridBase::Sorting, &DashboardPage::TicketList_Sorting);
    On(_tickets, &DataGridBase::RightTapped, &DashboardPage::TicketList_RightTapped);
    On(_tickets, &DataGridBase::DoubleTapped, &DashboardPage::TicketList_DoubleTapped);
    OnClick(_tickets->AddMenuItem("ViewTicketItem", "View details", "visibility"),
            &DashboardPage::TicketListFlyoutViewDetails_Click);
    return card;
}

Task<> DashboardPage::OnNavigatedTo(NavigationEventArgs)
{
    Log::Information("Dasboard Navigated To!");
    // Comes before the load so that the subscription is already in place while LoadData is
    // suspended.
    SubscribeToBackgroundSync(_viewModel);
    co_await _viewModel->LoadData();
}

void DashboardPage::OnNavigatedFrom()
{
    Log::Information("Dasboard Navigated From!");
    // Pairs with the subscription in OnNavigatedTo, so that a page that has been left does not go
    // on following the sync.
    UnsubscribeFromBackgroundSync();
}

void DashboardPage::SyncOrders_Click()
{
    Log::Information("Dashboard SyncOrders Clicked!");
    _viewModel->BeginSync();
}

void DashboardPage::OrderList_KeyDown(int key)
{
    if (IsSpaceOrEnter(key))
        OpenOrder(Transition::Default);
}

void DashboardPage::OrderList_Sorting(int column)
{
    // The helper needs both sides: the column number belongs to the grid, the rows to the view
    // model's list.
    DataGridHelper::Sort(*_orders, column, _viewModel->OpenOrders());
}

void DashboardPage::OrderList_RightTapped(int row)
{
    // The menu handlers act on SelectedOrder, so the row under the pointer has to become the
    // selection before a menu entry is clicked.
    _viewModel->SetSelectedOrder(_orders->RowAt(row));
}

void DashboardPage::OrderList_DoubleTapped()
{
    // Navigates directly, without the transition argument and the log entry that OpenOrder has.
    if (const auto order = _viewModel->SelectedOrder())
        Navigate(Pages::OrderDetail, order->LocalId);
}

void DashboardPage::OrderListFlyoutViewDetails_Click()
{
    OpenOrder(Transition::DrillIn);
}

void DashboardPage::OrderListFlyoutCreateTicket_Click()
{
    // The crew reads the order first; the ticket is created from its details.
    if (const auto order = _viewModel->SelectedOrder()) {
        Log::Information("Navigating To Order Details!");
        Navigate(Pages::OrderDetail, order->LocalId, Transition::DrillIn);
    }
}

// Shared by the keyboard and the details entry of the menu, which differ in the transition they
// pass.
void DashboardPage::OpenOrder(Transition transition)
{
    if (const auto order = _viewModel->SelectedOrder()) {
        // The log names the order by ServerId, but the details page is opened by LocalId, as in
        // the other order handlers; the two are not interchangeable.
        Log::Information("Navigating To Order Details: " + QString::number(order->ServerId) + "!");
        Navigate(Pages::OrderDetail, order->LocalId, transition);
    }
}

void DashboardPage::TicketList_KeyDown(int key)
{
    if (IsSpaceOrEnter(key))
        OpenTicket(Transition::Default);
}

void DashboardPage::TicketList_Sorting(int column)
{
    DataGridHelper::Sort(*_tickets, column, _viewModel->DraftTickets());
}

void DashboardPage::TicketList_RightTapped(int row)
{
    // As for orders, the menu entry opens SelectedTicket, so the clicked row has to be selected
    // first.
    _viewModel->SetSelectedTicket(_tickets->RowAt(row));
}

void DashboardPage::TicketList_DoubleTapped()
{
    if (const auto ticket = _viewModel->SelectedTicket())
        Navigate(Pages::TicketDetail, ticket->LocalId);
}

void DashboardPage::TicketListFlyoutViewDetails_Click()
{
    OpenTicket(Transition::DrillIn);
}

void DashboardPage::OpenTicket(Transition transition)
{
    // The ticket number may be missing, in which case the log gets an empty string. Navigation
    // uses LocalId and does not depend on the number.
    if (const auto ticket = _viewModel->SelectedTicket()) {
        Log::Information("Navigating To Ticket Details: " + ticket->TicketNumber.OrEmpty() + "!");
        Navigate(Pages::TicketDetail, ticket->LocalId, transition);
    }
}

} // namespace Velq
