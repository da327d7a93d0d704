#pragma once

#include <QObject>

#include <optional>

namespace Velq {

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

signals:
    void NetworkStatusChanged();

private:
    Connectivity() = default;

    std::optional<bool> _override;
    bool _backendSought = false;
};

} // namespace Velq
