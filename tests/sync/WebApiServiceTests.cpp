/*
 * Lets WebApiService send requests to a scripted server and checks both ends: the bytes that
 * arrive there, and the signals or results that come back. Answer sets the reply and clears the
 * recorded requests, so it goes before the call; Settle follows a call made through signals,
 * before events is read, while the static functions are awaited directly.
 */
#include "core/Ref.h"
#include "platform/LocalFolder.h"
#include "support/ScriptedServer.h"
#include "support/Testing.h"
#include "sync/WebApiService.h"

#include <QScopedValueRollback>

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class WebApi : public testing::Test
{
protected:
    /// A service that nobody keeps, whose signals end up in `events`.
    Ref<WebApiService> Forgotten()
    {
        const auto service = New<WebApiService>();
        // The connections use the bare pointer and capture only the fixture, so they do not own
        // the service. The caller's temporary Ref is gone after the statement, and the signals
        // must still arrive.
        QObject::connect(service.get(), &WebApiService::TransferComplete,
                         [this](const QByteArray& data) { events.append("complete " + data); });
        QObject::connect(service.get(), &WebApiService::FileUploadComplete, [this](const FileUploadEventArgs& upload) {
            events.append(QString("file %1 ").arg(upload.Id) + upload.Data);
        });
        // The tests expect plain "failed", so the signal has to carry a null text, not an empty
        // one.
        QObject::connect(service.get(), &WebApiService::TransferFailed,
                         [this](const Text& value) { events.append(value.IsNull() ? "failed" : "failed with text"); });
        return service;
    }

    void Answer(std::optional<QByteArray> response)
    {
        server.Requests.clear();
        // The response is captured by value because the script runs after this method has
        // returned.
        server.Script = [response](const auto&) { return response; };
    }

    CapturedLog log;
    ScriptedServer server;
    QStringList events;
};

TEST_F(WebApi, PostsJson)
{
    Answer(ScriptedServer::Response(""));
    // In UTF-8 the repeated piece takes 7 bytes, so the body is 700,002 bytes with its quotes, and
    // it must arrive unaltered although it is large and not plain ASCII.
    const QByteArray body = '"' + QByteArray("é12345").repeated(100'000) + '"';

    Forgotten()->CreateUploadStringTaskAsync(server.Url() + "apisync/login", body);
    Settle();

    EXPECT_THAT(events, ElementsAre("complete "));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_THAT(server.Requests[0].Head.toStdString(), HasSubstr("POST /apisync/login HTTP"));
    EXPECT_THAT(server.Requests[0].Head.toStdString(), HasSubstr("Content-Type: application/json\r\n"));
    EXPECT_EQ(server.Requests[0].Body, body);
}

TEST_F(WebApi, UploadsAFileAsAFormWithOnePart)
{
    Answer(ScriptedServer::Response("thanks"));
    // The length is given because the content holds a zero byte, at which a plain C string would
    // end: 4 + 2 + 1 + 1 = 8.
    const std::string content("%PDF\r\n\0\xFF", 8);
    // A quote or line break in the name could end the header value early; each is expected to
    // arrive as an underscore.
    WriteFile(LocalFolder::FilePath("signed.p\"\ndf"), QByteArray::fromStdString(content));

    Forgotten()->CreateUploadFileTaskAsync(server.Url(), 7, LocalFolder::FilePath("signed.p\"\ndf"));
    Settle();
    // A file that cannot be read must fail before anything is sent, which is why one request is
    // counted below, not two.
    Forgotten()->CreateUploadFileTaskAsync(server.Url(), 8, LocalFolder::FilePath("missing.pdf"));
    Settle();

    EXPECT_THAT(events, ElementsAre("file 7 thanks", "failed"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_THAT(server.Requests[0].Head.toStdString(), HasSubstr("Content-Type: multipart/form-data; boundary="));
    EXPECT_THAT(server.Requests[0].Body.toStdString(),
                testing::AllOf(HasSubstr(R"(form-data; name="file"; filename="signed.p__df")"),
                               HasSubstr("\r\n\r\n" + content + "\r\n--")));
    EXPECT_THAT(log.Content(), testing::AllOf(HasText("Uploading File: "), HasText("Error Uploading File!")));
}

TEST_F(WebApi, AFailedPostIsSentOnceAndLoggedWithoutItsUrl)
{
    // Two error statuses, a redirect that must not be followed, a body cut from [1,2,3] to [1,2, a
    // reply that is not HTTP and an empty one. A retry or a followed redirect would show as a
    // second request.
    const QByteArray responses[] = {
        ScriptedServer::Response("{}", 500),
        ScriptedServer::Response("{}", 401),
        "HTTP/1.1 302 Found\r\nLocation: /portal\r\nContent-Length: 0\r\n\r\n",
        ScriptedServer::Response("[1,2,3]").chopped(3),
        "not HTTP at all\r\n\r\n",
        "",
    };
    for (const QByteArray& response : responses) {
        Answer(response);
        events.clear();

        Forgotten()->CreateUploadStringTaskAsync(server.Url() + "?token=secret", "{}");
        Settle();

        EXPECT_THAT(events, ElementsAre("failed")) << response.toStdString();
        EXPECT_EQ(server.Requests.size(), 1) << response.toStdString();
    }
    // Here the connection itself is expected to fail, which adds one log entry to those of the six
    // responses.
    EXPECT_FALSE(Await(WebApiService::PostAsync("http://127.0.0.1:1/?token=secret", "{}")));
    EXPECT_EQ(log.Content().count("Api Sync Exception"), std::size(responses) + 1);
    EXPECT_THAT(log.Content(), testing::Not(HasText("secret")));
}

TEST_F(WebApi, GivesUpOnASilentServer)
{
    // The timeouts are static and shared by all tests; the rollback restores them at the end of
    // this one, even if it fails halfway.
    const QScopedValueRollback post(WebApiService::PostTimeout, std::chrono::milliseconds(100));
    const QScopedValueRollback file(WebApiService::FileTimeout, std::chrono::milliseconds(100));
    Answer(std::nullopt);
    WriteFile(LocalFolder::FilePath("signed.pdf"), "content");

    EXPECT_FALSE(Await(WebApiService::PostAsync(server.Url(), "{}")));
    EXPECT_FALSE(Await(WebApiService::UploadFileAsync(server.Url(), LocalFolder::FilePath("signed.pdf"))));
    EXPECT_EQ(log.Content().count("silent for too long"), 2);
}

} // namespace
} // namespace Velq
