#pragma once

#include <QFile>
#include <QLocalServer>

namespace Velq {

enum class ActivationKind { Launch, Protocol };

/// Keeps the application to one process per local folder. Later ones hand their request over to the first and end.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    /// True when this process is the one. False when another is, and has been told of the request.
    /// Throws Error when another holds the folder but does not answer.
    bool ClaimOrHandOver(ActivationKind kind);

    /// For a process that is ending: later ones now wait for it to be gone, and take its place.
    void StopListening() { _server.close(); }

signals:
    void Activated(Velq::ActivationKind kind);

private:
    void Listen(const QString& address);

    QFile _lock;
    QLocalServer _server;
};

} // namespace Velq
