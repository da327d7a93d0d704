#include "app/PageRegistration.h"

#include "services/Pages.h"
#include "views/account/LoadingPage.h"
#include "views/account/LoginPage.h"
#include "views/dashboard/DashboardPage.h"
#include "views/orders/OrderDetailPage.h"
#include "views/orders/OrderListPage.h"
#include "views/pricebook/PricebookPage.h"
#include "views/settings/SettingsPage.h"
#include "views/tickets/TicketListPage.h"

namespace Velq {

void RegisterPages()
{
    Frame::Register<LoginPage>(Pages::Login);
    Frame::Register<LoadingPage>(Pages::Loading);
    Frame::Register<DashboardPage>(Pages::Dashboard);
    Frame::Register<OrderListPage>(Pages::OrderList);
    Frame::Register<OrderDetailPage>(Pages::OrderDetail);
    Frame::Register<TicketListPage>(Pages::TicketList);
    Frame::Register<PricebookPage>(Pages::Pricebook);
    Frame::Register<SettingsPage>(Pages::Settings);
}

} // namespace Velq
