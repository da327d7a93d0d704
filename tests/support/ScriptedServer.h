#pragma once

#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <vector>

namespace Velq::Testing {

/// The far side of a loopback connection, for tests that must see a request's exact bytes and choose the answer's.
class ScriptedServer
{
public:
    struct Request
    {
        /// Path and query, as sent.
        QByteArray Target;
        QByteArray Head;
        QByteArray Body;
    };

    ScriptedServer();

    static QByteArray Response(const QByteArray& body, int status = 200);

    /// Ends in a slash.
    QString Url() const { return QString("http://127.0.0.1:%1/").arg(_listener.serverPort()); }

    /// Yields the bytes to send before the connection is closed, or nothing to keep it open and silent.
    std::function<std::optional<QByteArray>(const Request&)> Script;
    std::vector<Request> Requests;

private:
    void Serve(QTcpSocket& socket, const QByteArray& received);

    QTcpServer _listener;
};

} // namespace Velq::Testing
