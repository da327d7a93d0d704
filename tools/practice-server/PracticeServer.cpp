/*
 * Runs the practice office behind a real HTTP port and lets a test disturb the traffic. Listener
 * passes each POST to a known path to Receive, which records it, announces it, and then answers it
 * or keeps its client waiting. Respond decides whether the answer is the office's own or the
 * endpoint's set fault. Both consult one Behaviour per endpoint, where holding and misbehaving are
 * set independently and so can be combined.
 */
#include "practice/PracticeServer.h"

#include "core/Error.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpServer>

namespace Velq::Practice {
namespace {

bool IsConnected(const QTcpSocket* client)
{
    // Clients are kept in a QPointer, which turns null once the socket has been deleted.
    return client && client->state() == QAbstractSocket::ConnectedState;
}

void Send(QTcpSocket* client, const QByteArray& response)
{
    client->write(response);
    // Qt closes the connection only after the written bytes have gone out, so the response is not
    // cut short.
    client->disconnectFromHost();
}

} // namespace

/// Qt reads the requests. The responses are written as plain bytes, because a fault may be any bytes at all.
class PracticeServer::Listener : public QAbstractHttpServer
{
public:
    Listener(PracticeServer& owner, quint16 port) : _owner(owner), _socket(new QTcpServer(this)), _port(port)
    {
        // QAbstractHttpServer binds only to a server that is already listening, so this comes
        // first.
        Listen();
        bind(_socket);
    }

    quint16 Port() const { return _port; }

    void Listen()
    {
        if (_socket->isListening())
            return;
        if (!_socket->listen(QHostAddress::LocalHost, _port))
            throw Error(QString("Port %1 cannot be listened on: %2").arg(_port).arg(_socket->errorString()));
        // Port 0 is replaced by the one actually given, so that listening again after Close gets
        // the same port and Url() stays true.
        _port = _socket->serverPort();
        // Let go only once the server listens, so the port is not free in between. The first time
        // nothing is bound, and this does nothing.
        _placeholder.abort();
    }

    void Close()
    {
        // A socket that is bound but does not listen refuses connections, and keeps the port from being given away.
        _socket->close();
        _placeholder.bind(QHostAddress::LocalHost, _port, QAbstractSocket::ShareAddress);
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* client) override
    {
        const auto endpoint = EndpointAt(request.url().path());
        // Returning false makes Qt call missingHandler, which answers 404.
        if (!endpoint || request.method() != QHttpServerRequest::Method::Post)
            return false;
        // Kept encoded, since a token may contain "&" or "=" and decoding it here would break the
        // later split into pairs.
        const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
        _owner.Receive({*endpoint, query, request.value("Content-Type"), request.body()}, client);
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* client) override
    {
        Send(client, ToHttp({404, "This is Velq's practice server. It has no pages.", "text/plain"}));
    }

private:
    PracticeServer& _owner;
    QTcpServer* _socket;
    QTcpSocket _placeholder;
    quint16 _port;
};

PracticeServer::PracticeServer(CompanyData company, quint16 port, const QString& dataFolder)
    : _office(std::move(company), dataFolder), _listener(std::make_unique<Listener>(*this, port))
{}

PracticeServer::~PracticeServer() = default;

QString PracticeServer::Url() const
{
    return QString("http://127.0.0.1:%1/").arg(_listener->Port());
}

std::vector<Request> PracticeServer::Requests(Endpoint endpoint) const
{
    std::vector<Request> requests;
    std::ranges::copy_if(_requests, std::back_inserter(requests),
                         [&](const Request& request) { return request.Endpoint == endpoint; });
    return requests;
}

void PracticeServer::Fail(Endpoint endpoint, Fault fault)
{
    Fail(endpoint, fault, {});
}

void PracticeServer::Fail(Endpoint endpoint, Fault fault, Occasion occasion)
{
    Behaviour& behaviour = _behaviours[endpoint];
    behaviour.Misbehave = [this, fault](const Request& request) { return ServeWithFault(_office, request, fault); };
    behaviour.When = occasion;
}

void PracticeServer::AnswerWith(Endpoint endpoint, const Answer& answer)
{
    Behaviour& behaviour = _behaviours[endpoint];
    behaviour.Misbehave = [answer](const Request&) { return ToHttp(answer); };
    // Without this, an earlier fault's skipped or used-up count would apply to the new answer.
    behaviour.When = {};
}

void PracticeServer::Rewrite(Endpoint endpoint, std::function<void(Answer&)> change, Occasion occasion)
{
    Behaviour& behaviour = _behaviours[endpoint];
    behaviour.Misbehave = [this, change = std::move(change)](const Request& request) {
        Answer answer = Serve(_office, request);
        change(answer);
        return ToHttp(answer);
    };
    behaviour.When = occasion;
}

void PracticeServer::StopListening()
{
    _listener->Close();
}

void PracticeServer::ClearFaults()
{
    // Holds and waiting clients are left as they are; only Release ends those.
    for (auto& [endpoint, behaviour] : _behaviours)
        behaviour.Misbehave = nullptr;
    _listener->Listen();
}

void PracticeServer::Hold(Endpoint endpoint)
{
    _behaviours[endpoint].Holds = Holding::Requests;
}

void PracticeServer::HoldAnswers(Endpoint endpoint)
{
    _behaviours[endpoint].Holds = Holding::Answers;
}

int PracticeServer::Held(Endpoint endpoint) const
{
    const auto behaviour = _behaviours.find(endpoint);
    if (behaviour == _behaviours.end())
        return 0;
    return int(std::ranges::count_if(behaviour->second.Clients, IsConnected, &Waiting::Client));
}

void PracticeServer::Release(Endpoint endpoint)
{
    Behaviour& behaviour = _behaviours[endpoint];
    behaviour.Holds = Holding::Nothing;
    // The list is emptied before the first answer goes out, so no client can be answered twice.
    // For held requests, Respond is what puts them to the office, which is why it is called only
    // for clients still connected.
    for (const Waiting& waiting : std::exchange(behaviour.Clients, {})) {
        if (IsConnected(waiting.Client))
            Send(waiting.Client, waiting.Respond());
    }
}

void PracticeServer::Receive(const Request& request, QTcpSocket* client)
{
    // Recorded before the signal, so a slot already finds the request in Requests().
    _requests.push_back(request);
    emit RequestReceived(request.Endpoint);

    // Looked up after the signal, so a Hold or Fail made in a slot applies to this very request.
    switch (Behaviour& behaviour = _behaviours[request.Endpoint]; behaviour.Holds) {
    case Holding::Nothing:
        Send(client, Respond(request));
        break;
    case Holding::Requests:
        // The fault set at the time of release decides the answer, not the one set now.
        behaviour.Clients.push_back({client, [this, request] { return Respond(request); }});
        break;
    case Holding::Answers:
        // Respond runs here, while the lambda is being made, so the office has acted before the
        // wait begins.
        behaviour.Clients.push_back({client, [response = Respond(request)] { return response; }});
        break;
    }
}

QByteArray PracticeServer::Respond(const Request& request)
{
    Behaviour& behaviour = _behaviours[request.Endpoint];
    // The order of the tests matters: Times is not used up while requests are being skipped. With
    // Skip 1 and Times 2, the first request is answered properly, the second and third meet the
    // fault, and the fourth is answered properly again.
    if (behaviour.Misbehave && behaviour.When.Skip-- <= 0 && behaviour.When.Times-- > 0)
        return behaviour.Misbehave(request);
    return ToHttp(Serve(_office, request));
}

} // namespace Velq::Practice
