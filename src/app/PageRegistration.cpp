/*
 * Binds page ids to page classes, one Frame::Register call for each. The Application constructor
 * runs this before it creates the main window, so the bindings exist when InitializeMainPage makes
 * the first navigation, to Loading or Login. The class is a template argument, which is why the
 * page headers are needed here, while Application.cpp can navigate by id without including them.
 */
#include "app/PageRegistration.h"

#include "services/Pages.h"
#include "views/account/LoadingPage.h"
#include "views/account/LoginPage.h"
#include "views/dashboard/DashboardPage.h"
#include "views/kpi/KpiPage.h"
#include "views/orders/OrderDetailPage.h"
#include "views/orders/OrderListPage.h"
#include "views/pricebook/PricebookPage.h"
#include "views/settings/SettingsPage.h"
#include "views/submit/TicketSignPage.h"
#include "views/submit/TicketSubmitPage.h"
#include "views/tickets/TicketDetailPage.h"
#include "views/tickets/TicketEmployeePage.h"
#include "views/tickets/TicketEquipmentPage.h"
#include "views/tickets/TicketHoursPage.h"
#include "views/tickets/TicketLineItemPage.h"
#include "views/tickets/TicketListPage.h"

namespace Velq {

// A new page needs its header above and a call here. Each id is bound once.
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
    Frame::Register<TicketDetailPage>(Pages::TicketDetail);
    Frame::Register<TicketEmployeePage>(Pages::TicketEmployee);
    Frame::Register<TicketEquipmentPage>(Pages::TicketEquipment);
    Frame::Register<TicketHoursPage>(Pages::TicketHours);
    Frame::Register<TicketLineItemPage>(Pages::TicketLineItem);
    Frame::Register<KpiPage>(Pages::Kpi);
    Frame::Register<TicketSubmitPage>(Pages::TicketSubmit);
    Frame::Register<TicketSignPage>(Pages::TicketSign);
}

} // namespace Velq
