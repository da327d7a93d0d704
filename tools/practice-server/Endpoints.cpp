/*
 * Turns HTTP requests into calls on an Office, and what the Office returns into HTTP answers.
 * EndpointAt picks the endpoint from the path; Serve then decodes the body or the query, calls the
 * matching Office method and encodes its result. A request that cannot be decoded travels as
 * BadRequest and ends as status 400, while other Errors end as 500. No request leaves anything
 * behind here: what has to last is held by the Office.
 */
#include "practice/Endpoints.h"

#include "practice/Office.h"
#include "sync/protocol/ApiStrings.h"
#include "sync/protocol/Json.h"

#include <QRegularExpression>
#include <QUrl>

namespace Velq::Practice {
namespace {

// Lets Serve tell a bad request from a failure in the office. It derives from Error, so its
// handler has to stand before the one for Error.
class BadRequest : public Error
{
public:
    using Error::Error;
};

template <class T>
T Read(const Request& request)
{
    // Only the start is compared, so "application/json; charset=utf-8" passes as well.
    if (!request.ContentType.startsWith("application/json"))
        throw BadRequest("The request is not JSON.");
    try {
        if (auto message = FromJson<T>(request.Body))
            return std::move(*message);
    } catch (const JsonError& failure) {
        throw BadRequest(failure.Message());
    }
    throw BadRequest("The request is empty.");
}

/// As web servers read a query: a bare "+" is a blank.
QString QueryValue(const Request& request, const QByteArray& name)
{
    // The pairs are split while still encoded, so an escaped "&" or "=" inside a value cannot
    // break it up. Blanks are put in before decoding for the same reason: "a%2Bb+c" becomes "a+b
    // c", whereas the other order would lose the real plus. The first pair with the name wins.
    for (const QByteArray& pair : request.Query.split('&')) {
        if (pair.startsWith(name + '='))
            return QUrl::fromPercentEncoding(pair.mid(name.size() + 1).replace('+', ' '));
    }
    throw BadRequest("The query has no " + QString(name) + '.');
}

/// The one part of a multipart form, whose field name is "file".
UploadedFile ReadFile(const Request& request)
{
    static const QRegularExpression boundaryOf(R"re(^multipart/form-data;.*boundary="?([^";]+))re");
    static const QRegularExpression nameOf(R"re(\bname="file";\s*filename="([^"]+)")re");

    // Without a boundary in the content type this is just "--", which the size check below turns
    // down.
    const QByteArray boundary = "--" + boundaryOf.match(request.ContentType).captured(1).toUtf8();
    const qsizetype headersEnd = request.Body.indexOf("\r\n\r\n");
    // Searched from the end, so that the file's own bytes may contain something that looks like
    // the closing delimiter.
    const qsizetype contentEnd = request.Body.lastIndexOf("\r\n" + boundary + "--");
    const QString name = nameOf.match(request.Body.left(headersEnd)).captured(1);
    // The 4 is the blank line's length. With headersEnd at 100 and five bytes of content,
    // contentEnd is 109 and 109 - 100 - 4 gives 5. An empty file has contentEnd at 104 and still
    // passes.
    if (boundary.size() == 2 || !request.Body.startsWith(boundary) || name.isEmpty() || contentEnd < headersEnd + 4)
        throw BadRequest("The request is not a form with one file.");
    // A ticket that is not a number becomes 0, which the office looks up like any other id.
    return {.TicketId = QueryValue(request, "ticket").toInt(),
            .Type = QueryValue(request, "type"),
            .Name = name,
            .Content = request.Body.mid(headersEnd + 4, contentEnd - headersEnd - 4)};
}

template <class T>
Answer Json(const T& message)
{
    return {.Body = ToJson(message)};
}

template <class T>
Answer Json(const std::optional<T>& list)
{
    // Orders and tickets are refused in the same way, so naming one of the two endpoints serves
    // for both.
    return list ? Json(*list) : RefusalOf(Endpoint::GetOrders);
}

} // namespace

std::optional<Endpoint> EndpointAt(const QString& path)
{
    static const QHash<QString, Endpoint> endpoints{{ApiStrings::LoginUrl, Endpoint::Login},
                                                    {ApiStrings::DataLookupUrl, Endpoint::GetData},
                                                    {ApiStrings::DataOrderUrl, Endpoint::GetOrders},
                                                    {ApiStrings::DataTicketUrl, Endpoint::GetTickets},
                                                    {ApiStrings::DataSubmitUrl, Endpoint::SubmitTickets},
                                                    {ApiStrings::DataSubmitFileUrl, Endpoint::SubmitFile},
                                                    {ApiStrings::DataSendEmailUrl, Endpoint::SendEmail}};
    // Drops the leading slash, which the table's keys do not have. The match is exact, so a
    // different case or a trailing slash finds nothing.
    const auto found = endpoints.constFind(path.mid(1));
    return found == endpoints.cend() ? std::nullopt : std::optional(*found);
}

Answer Serve(Office& office, const Request& request)
{
    try {
        switch (request.Endpoint) {
        case Endpoint::Login:
            return Json(office.Login(Read<LoginRequestModel>(request)));
        case Endpoint::GetData:
            return Json(office.GetData(Read<DataLookupRequestModel>(request)));
        case Endpoint::GetOrders:
            return Json(office.GetOrders(Read<DataLookupRequestModel>(request)));
        case Endpoint::GetTickets:
            return Json(office.GetTickets(Read<DataLookupRequestModel>(request)));
        case Endpoint::SubmitTickets:
            return Json(office.SubmitTickets(Read<TicketUploadRequestModel>(request)));
        case Endpoint::SubmitFile:
            return Json(office.SubmitFile(QueryValue(request, "token"), ReadFile(request)));
        case Endpoint::SendEmail:
            return Json(office.SendEmail(Read<TicketEmailRequestModel>(request)));
        }
    } catch (const BadRequest& failure) {
        return {400, failure.Message().toUtf8(), "text/plain"};
    } catch (const Error& failure) {
        return {500, failure.Message().toUtf8(), "text/plain"};
    }
    Q_UNREACHABLE();
}

Answer RefusalOf(Endpoint endpoint)
{
    // Only the list endpoints refuse by status; the others answer 200 and say no in the body.
    if (endpoint == Endpoint::GetOrders || endpoint == Endpoint::GetTickets)
        return {401, "The token is not valid.", "text/plain"};
    return {.Body = endpoint == Endpoint::Login ? R"({"Success":false})" : R"({"Valid":false})"};
}

} // namespace Velq::Practice
