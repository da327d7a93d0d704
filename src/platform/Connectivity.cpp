/*
 * Decides whether a request is worth trying. An override answers first, then a server on this
 * machine, then the system's network state. The Connectivity singleton forwards the Changed signal
 * of its current SystemNetwork, but connects to it only when first asked.
 */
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
    // When both servers give the same answer, the choice between them does not matter and the
    // settings need not be opened.
    if (production == development)
        return production;
    try {
        return SettingsContainer().Get<bool>(ConfigKeys::ProdServerKey).value_or(true) ? production : development;
    } catch (const Error&) {
        // Settings that cannot be read count like a missing key: production.
        return production;
    }
}

/// The system's own word, where Qt has a backend for it.
class QtSystemNetwork final : public SystemNetwork
{
public:
    QtSystemNetwork()
    {
        // Without a backend instance() stays null, and IsOnline then reports that it cannot tell.
        if (!QNetworkInformation::loadDefaultBackend())
            return;
        const auto* system = QNetworkInformation::instance();
        connect(system, &QNetworkInformation::reachabilityChanged, this, &SystemNetwork::Changed);
        connect(system, &QNetworkInformation::isBehindCaptivePortalChanged, this, &SystemNetwork::Changed);
    }

    std::optional<bool> IsOnline() const override
    {
        const auto* system = QNetworkInformation::instance();
        if (!system || system->reachability() == QNetworkInformation::Reachability::Unknown)
            return std::nullopt;
        return system->reachability() == QNetworkInformation::Reachability::Online && !system->isBehindCaptivePortal();
    }
};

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
    // The system is asked also for a server on this machine: the device may be moved to a real one, and must then
    // hear of an outage.
    const std::optional<bool> online = System().IsOnline();
    return ServerIsOnLoopback() || online.value_or(true);
}

const SystemNetwork& Connectivity::System()
{
    // The flag makes the connection happen once per system. Connecting at every question would
    // repeat each announcement.
    if (!std::exchange(_systemSought, true)) {
        if (!_system)
            _system = std::make_unique<QtSystemNetwork>();
        connect(_system.get(), &SystemNetwork::Changed, this, &Connectivity::NetworkStatusChanged);
    }
    return *_system;
}

void Connectivity::Override(std::optional<bool> online)
{
    // Compares overrides and not answers, so setting the same one twice is silent.
    if (std::exchange(_override, online) != online)
        emit NetworkStatusChanged();
}

void Connectivity::UseSystem(std::unique_ptr<SystemNetwork> system)
{
    // Destroying the old system ends its connection. Clearing the flag lets the next question
    // connect the new one; a null system brings back Qt's.
    _system = std::move(system);
    _systemSought = false;
}

} // namespace Velq
