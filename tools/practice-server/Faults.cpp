/*
 * Builds the raw bytes of HTTP responses, both proper ones and spoilt ones. ServeWithFault either
 * answers without calling Serve, so that the office stays unchanged, or calls Serve first and then
 * damages or replaces the answer. Tests can thus tell a request that was lost from one that was
 * carried out but badly answered.
 */
#include "practice/Faults.h"

namespace Velq::Practice {
namespace {

constexpr int Depth = 100'000;

bool AnswersWithList(Endpoint endpoint)
{
    return endpoint == Endpoint::GetOrders || endpoint == Endpoint::GetTickets;
}

QByteArray WronglyTyped(Endpoint endpoint)
{
    if (AnswersWithList(endpoint))
        return R"([{"ServerId":"seven","Status":{},"LineItems":12}])";
    return R"({"Valid":true,"Success":[],"Companies":7,"FieldTickets":"all of them"})";
}

QByteArray DeeplyNested(Endpoint endpoint)
{
    // Products can hold products, so a reader that only follows known members goes down these too.
    if (endpoint == Endpoint::GetData) {
        // Two pairs of brackets are opened before the repeated part and one in each repetition,
        // hence Depth + 2 closers. The JSON is well formed, and only its depth is unusual.
        return R"({"Valid":true,"Products":[{"Products":[)" + QByteArray(R"({"ChildProducts":[)").repeated(Depth) +
               QByteArray("]}").repeated(Depth + 2);
    }
    return QByteArray(Depth, '[') + QByteArray(Depth, ']');
}

} // namespace

QByteArray ToHttp(const Answer& answer)
{
    return "HTTP/1.1 " + QByteArray::number(answer.Status) + (answer.Status == 200 ? " OK" : " Failed") +
           "\r\nContent-Type: " + answer.ContentType + "\r\nContent-Length: " + QByteArray::number(answer.Body.size()) +
           "\r\nConnection: close\r\n\r\n" + answer.Body;
}

QByteArray ServeWithFault(Office& office, const Request& request, Fault fault)
{
    switch (fault) {
    case Fault::DroppedConnection:
        return {};
    case Fault::ServerError:
        return ToHttp({500, "<html><body><h1>Internal Server Error</h1></body></html>", "text/html"});
    case Fault::CaptivePortal:
        return ToHttp(
            {200, "<!DOCTYPE html><html><body><h1>Welcome, guest! Please sign in.</h1></body></html>", "text/html"});
    case Fault::Refusal:
        return ToHttp(RefusalOf(request.Endpoint));
    case Fault::LostAnswer: {
        // A client that has heard nothing at all would quietly send the request again.
        const Answer answer = Serve(office, request);
        // Leaves the headers and one byte of the body: of 50 bytes, 49 are cut off. Content-Length
        // still promises all 50, so the client can tell that the answer is incomplete.
        return ToHttp(answer).chopped(answer.Body.size() - 1);
    }
    case Fault::CutOffJson: {
        const QByteArray whole = Serve(office, request).Body;
        // ToHttp counts the shortened body, so the length header agrees with it and only parsing
        // reveals the cut.
        return ToHttp({.Body = whole.left(whole.size() / 2)});
    }
    case Fault::WrongTypes:
        // Called only for what it does to the office; its answer is thrown away.
        Serve(office, request);
        return ToHttp({.Body = WronglyTyped(request.Endpoint)});
    case Fault::DeepNesting:
        Serve(office, request);
        return ToHttp({.Body = DeeplyNested(request.Endpoint)});
    }
    Q_UNREACHABLE();
}

} // namespace Velq::Practice
