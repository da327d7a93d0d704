#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace Velq {

/// What the operating system says of the network.
class SystemNetwork : public QObject
{
    Q_OBJECT

public:
    /// Whether the internet can be reached; nothing where the system cannot tell.
    virtual std::optional<bool> IsOnline() const = 0;

signals:
    void Changed();
};

/// Whether the device can reach the internet. For the main thread only.
class Connectivity : public QObject
{
    Q_OBJECT

public:
    static Connectivity& Instance();

    /// A local network alone or a captive portal is not internet access. Where the system cannot tell, or the server
    /// runs on this machine, the answer is yes: a request that fails is better than one that is never tried.
    bool HasInternetAccess();

    /// Answers with `online` in the system's place, and announces a change. Nothing asks the system again.
    void Override(std::optional<bool> online);
    /// Asks `system` from now on, in place of the operating system.
    void UseSystem(std::unique_ptr<SystemNetwork> system);

signals:
    void NetworkStatusChanged();

private:
    Connectivity() = default;
    /// Starts following the system's announcements the first time it is asked.
    const SystemNetwork& System();

    std::optional<bool> _override;
    std::unique_ptr<SystemNetwork> _system;
    bool _systemSought = false;
};

} // namespace Velq
