#pragma once

#include "practice/PracticeServer.h"
#include "support/SyncProcess.h"
#include "support/Testing.h"

namespace Velq::Testing {

/// A practice server, and a local folder that is signed in to it.
class SyncRig
{
public:
    /// The signed document of each pending ticket, with every byte that could trip a multipart form.
    static QByteArray Document();

    explicit SyncRig(Practice::CompanyData company = Practice::SampleCompany());
    /// Fails the test when the token has reached a log or the status.
    ~SyncRig();

    /// Stores a submitted ticket with rows, a questionnaire and a signed document. The same for the same number.
    Guid AddPendingTicket(int number);
    RemoteTicketStatus StoredStatusOf(Guid ticketId);

    /// Runs the event loop until a client is being kept waiting at the endpoint.
    [[nodiscard]] bool Reaches(Practice::Endpoint endpoint) const;
    int Count(Practice::Endpoint endpoint) const { return int(Server.Requests(endpoint).size()); }

    /// Every row of the local database, and every ticket, questionnaire and file on the server, as sorted lines.
    QStringList Contents();

    Practice::PracticeServer Server;

private:
    ScopedVariable _url;
};

} // namespace Velq::Testing
