#pragma once

#include <QTimer>

namespace Velq {

/// Reports whether the device has internet access: at once, and regularly once the network has changed.
class InternetStatusHelper : public QObject
{
    Q_OBJECT

public:
    /// A connection that has just come up needs a moment before it works. Tests shorten this.
    static inline std::chrono::milliseconds RecheckPeriod = std::chrono::seconds(8);

    InternetStatusHelper();

    /// Reports before it returns, and starts watching.
    void CheckNetworkStatus();

signals:
    void NetworkStatusUpdate(bool connected);

private:
    void Report();
    void NetworkStatusChanged();

    QTimer timer;
};

} // namespace Velq
