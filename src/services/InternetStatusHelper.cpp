/*
 * Passes the device's connection state on as a signal, first when asked and then from a timer that
 * a network change starts.
 */
#include "services/InternetStatusHelper.h"

#include "platform/Connectivity.h"

namespace Velq {

InternetStatusHelper::InternetStatusHelper()
{
    connect(&timer, &QTimer::timeout, this, &InternetStatusHelper::Report);
}

void InternetStatusHelper::CheckNetworkStatus()
{
    connect(&Connectivity::Instance(), &Connectivity::NetworkStatusChanged, this,
            &InternetStatusHelper::NetworkStatusChanged, Qt::UniqueConnection);
    Report();
}

void InternetStatusHelper::Report()
{
    emit NetworkStatusUpdate(Connectivity::Instance().HasInternetAccess());
}

void InternetStatusHelper::NetworkStatusChanged()
{
    // Starting a running timer begins its period again, so during a burst of changes the next
    // report waits until 8 seconds after the last.
    timer.start(RecheckPeriod);
}

} // namespace Velq
