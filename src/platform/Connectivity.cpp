#include "platform/Connectivity.h"

#include "core/Error.h"
#include "platform/BuildValues.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

namespace Velq {
namespace {

bool IsOnLoopback(const QString& url)
{
    const QString host = QUrl(url).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool ServerIsOnLoopback()
{
    const bool production = IsOnLoopback(BuildValues::ProdUrl());
    const bool development = IsOnLoopback(BuildValues::AltUrl());
    if (production == development)
        return production;
    try {
        return SettingsContainer().Get<bool>(ConfigKeys::ProdServerKey).value_or(true) ? production : development;
    } catch (const Error&) {
        return production;
    }
}

} // namespace

Connectivity& Connectivity::Instance()
{
    static Connectivity instance;
    return instance;
}

bool Connectivity::HasInternetAccess()
{
    if (_override)
        return *_override;
    if (ServerIsOnLoopback())
        return true;

    if (!std::exchange(_backendSought, true) && QNetworkInformation::loadDefaultBackend()) {
        const auto* system = QNetworkInformation::instance();
        connect(system, &QNetworkInformation::reachabilityChanged, this, &Connectivity::NetworkStatusChanged);
        connect(system, &QNetworkInformation::isBehindCaptivePortalChanged, this, &Connectivity::NetworkStatusChanged);
    }
    const auto* system = QNetworkInformation::instance();
    if (!system || system->reachability() == QNetworkInformation::Reachability::Unknown)
        return true;
    return system->reachability() == QNetworkInformation::Reachability::Online && !system->isBehindCaptivePortal();
}

void Connectivity::Override(std::optional<bool> online)
{
    if (std::exchange(_override, online) != online)
        emit NetworkStatusChanged();
}

} // namespace Velq
