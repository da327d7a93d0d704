#pragma once

#include "practice/Faults.h"
#include "practice/Office.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <climits>
#include <map>

namespace Velq::Practice {

/// A stand-in for the company's server, on loopback only. It answers on its thread's event loop, so a test waits for
/// its clients with Await or Eventually, and never blocks.
class PracticeServer : public QObject
{
    Q_OBJECT

public:
    /// Which of an endpoint's next requests a fault meets.
    struct Occasion
    {
        int Skip = 0;
        int Times = INT_MAX;
    };

    /// Listens at once; port 0 takes a free one. For `dataFolder`, see Office. Throws Error.
    explicit PracticeServer(CompanyData company = SampleCompany(), quint16 port = 0, const QString& dataFolder = {});
    ~PracticeServer() override;

    /// The base URL, ending in a slash.
    QString Url() const;

    Practice::Office& Office() { return _office; }
    const Practice::Account& Account() const { return _office.Account; }

    /// Every request that has come in, answered or not, oldest first.
    const std::vector<Request>& Requests() const { return _requests; }
    std::vector<Request> Requests(Endpoint endpoint) const;

    // An endpoint has one fault or made-up answer at a time.
    void Fail(Endpoint endpoint, Fault fault);
    void Fail(Endpoint endpoint, Fault fault, Occasion occasion);
    void AnswerWith(Endpoint endpoint, const Answer& answer);
    /// The office does what was asked, and `change` then makes its answer wrong.
    void Rewrite(Endpoint endpoint, std::function<void(Answer&)> change, Occasion occasion);
    /// New connections are refused; open ones are still answered. The port stays reserved.
    void StopListening();
    /// Undoes the three above.
    void ClearFaults();

    /// Keeps the endpoint's requests waiting. The office does not see them until they are released, and never sees one
    /// whose client has gone by then.
    void Hold(Endpoint endpoint);
    /// Lets the office act on the endpoint's requests, and keeps the answers waiting.
    void HoldAnswers(Endpoint endpoint);
    /// How many clients are being kept waiting there.
    int Held(Endpoint endpoint) const;
    /// Answers them, and holds no more.
    void Release(Endpoint endpoint);

signals:
    /// Before anything is done about it.
    void RequestReceived(Velq::Practice::Endpoint endpoint);

private:
    class Listener;
    enum class Holding { Nothing, Requests, Answers };

    struct Waiting
    {
        QPointer<QTcpSocket> Client;
        std::function<QByteArray()> Respond;
    };

    struct Behaviour
    {
        std::function<QByteArray(const Request&)> Misbehave;
        Occasion When;
        Holding Holds = Holding::Nothing;
        std::vector<Waiting> Clients;
    };

    void Receive(const Request& request, QTcpSocket* client);
    QByteArray Respond(const Request& request);

    Practice::Office _office;
    std::vector<Request> _requests;
    std::map<Endpoint, Behaviour> _behaviours;
    std::unique_ptr<Listener> _listener;
};

} // namespace Velq::Practice
