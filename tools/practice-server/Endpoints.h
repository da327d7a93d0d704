#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Velq::Practice {

class Office;

enum class Endpoint { Login, GetData, GetOrders, GetTickets, SubmitTickets, SubmitFile, SendEmail };

/// A request as it came over the wire.
struct Request
{
    Practice::Endpoint Endpoint;
    /// Still percent-encoded.
    QByteArray Query;
    QByteArray ContentType;
    QByteArray Body;
};

struct Answer
{
    int Status = 200;
    QByteArray Body;
    QByteArray ContentType = "application/json; charset=utf-8";
};

/// The endpoint of a path such as "/apisync/login".
std::optional<Endpoint> EndpointAt(const QString& path);

/// Reads the request, puts it to the office and writes the answer. A request that cannot be read gets status 400.
Answer Serve(Office& office, const Request& request);

/// How the endpoint says no.
Answer RefusalOf(Endpoint endpoint);

} // namespace Velq::Practice
