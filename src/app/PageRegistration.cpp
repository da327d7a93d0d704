#include "app/PageRegistration.h"

#include "services/Pages.h"
#include "views/account/LoadingPage.h"
#include "views/account/LoginPage.h"
#include "views/dashboard/DashboardPage.h"

namespace Velq {

void RegisterPages()
{
    Frame::Register<LoginPage>(Pages::Login);
    Frame::Register<LoadingPage>(Pages::Loading);
    Frame::Register<DashboardPage>(Pages::Dashboard);
}

} // namespace Velq
