/*
 * Answers HTTP requests on a loopback port chosen by the system. Each connection gathers its bytes
 * in its own buffer until Serve finds a whole request, which is recorded and then handed to
 * Script. Script must be set before the first request arrives, as calling an empty function
 * throws.
 */
#include "support/ScriptedServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace Velq::Testing {

ScriptedServer::ScriptedServer()
{
    if (!_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("No port on loopback.");
    QObject::connect(&_listener, &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = _listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
            Serve(*socket, received.append(socket->readAll()));
        });
    });
}

QByteArray ScriptedServer::Response(const QByteArray& body, int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

void ScriptedServer::Serve(QTcpSocket& socket, const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = received.left(headEnd + 2);
    const QRegularExpression length(R"(Content-Length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    // A request without the header counts as having no body. With the blank line at 100 and a
    // length of 20, nothing happens until 124 bytes are in.
    if (received.size() - headEnd - 4 < length.match(head).captured(1).toInt())
        return;

    Requests.push_back({head.split(' ').value(1), head, received.mid(headEnd + 4)});
    // The reference points into Requests and may dangle once another request is added, so Script
    // must not keep it.
    if (const auto response = Script(Requests.back())) {
        socket.write(*response);
        socket.disconnectFromHost();
    }
}

} // namespace Velq::Testing
