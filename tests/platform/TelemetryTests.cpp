/*
 * Sends telemetry to a small HTTP server inside the test and makes child processes crash to see
 * what they leave behind. A crash writes a report to the local folder, a later Telemetry::Start
 * sends it, and it stays pending until the service accepts it. The server runs on the test's own
 * event loop, so its requests arrive only while the test waits.
 */
#include "core/Error.h"
#include "platform/CrashReport.h"
#include "platform/LocalFolder.h"
#include "platform/Telemetry.h"
#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <thread>

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

/// A telemetry service on loopback that answers every request with `status`.
class TelemetryService : public Test
{
protected:
    TelemetryService()
    {
        server.listen(QHostAddress::LocalHost);
        // A request may arrive in pieces. Peeking leaves them in the buffer until the closing
        // brace of the JSON body is there, and only then is the whole request taken and answered.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->peek(socket->bytesAvailable()).endsWith('}'))
                    return;
                requests.append(socket->readAll());
                socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            });
            // The server does not close the socket itself, so this counts clients that hung up,
            // which is later than the entry in requests.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++answered; });
        });
        // The system picks the port, so the address is known only after listen.
        qputenv("VELQ_TELEMETRY_URL", "http://127.0.0.1:" + QByteArray::number(server.serverPort()));
        qputenv("VELQ_TELEMETRY_SECRET", "app-secret-1");
    }

    // The body runs before the members are destroyed, so telemetry is started without this
    // server's address while the server still exists.
    ~TelemetryService() override
    {
        qputenv("VELQ_TELEMETRY_URL", "");
        Telemetry::Start();
    }

    QByteArray status = "200 OK";
    QStringList requests;
    int answered = 0;
    QTcpServer server;
};

TEST_F(TelemetryService, GetsEventsFromAnyThreadOnceStarted)
{
    // Tracked before Start and therefore dropped: the list below has room for one event only.
    Telemetry::TrackEvent("Too early");
    Telemetry::Start();
    std::thread([] { Telemetry::TrackEvent("Db OK"); }).join();

    ASSERT_TRUE(Eventually([&] { return answered > 0; }));
    EXPECT_THAT(requests, ElementsAre(AllOf(HasText(R"("name":"Db OK")"), HasText("app-secret-1"))));
}

TEST_F(TelemetryService, GetsACrashAtEachStartUntilItAccepts)
{
    const auto crash = [] {
        Telemetry::Start();
        // The exception cannot leave a noexcept function, so std::terminate is called and aborts
        // the process.
        [&]() noexcept { std::rethrow_exception(std::make_exception_ptr(Error("token=hunter2"))); }();
    };
    // The child's report stays in the folder for this process to find. The exception's text may go
    // to stderr but not into the report, as the last line checks.
    EXPECT_EXIT(crash(), KilledBySignal(SIGABRT), "hunter2");
    // Begins with "crash" like a report might, but must be neither counted nor sent.
    WriteFile(LocalFolder::FilePath("crash-site-notes.txt"), "an attachment");

    status = "500 Internal Server Error";
    Telemetry::Start();
    ASSERT_TRUE(Eventually([&] { return answered == 1; }));
    // Leaves time for a wrong removal of the refused report to happen.
    Settle();
    EXPECT_EQ(CrashReport::Pending().size(), 1);

    status = "200 OK";
    Telemetry::Start();
    ASSERT_TRUE(Eventually([] { return CrashReport::Pending().isEmpty(); }));
    EXPECT_THAT(requests, AllOf(SizeIs(2), Each(AllOf(HasText("crashed: std::terminate"), Not(HasText("hunter2"))))));
}

TEST(CrashReport, AFatalSignalLeavesAReportAndGoesToThePreviousHandler)
{
    const auto crash = [] {
        // Set before Install, so this is the previous handler; exit code 42 shows that it was
        // reached after the report was written.
        std::signal(SIGSEGV, [](int) { std::_Exit(42); });
        CrashReport::Install();
        std::raise(SIGSEGV);
    };
    // This style starts the program anew, without the handlers that another test may have installed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((QDir().rmdir(qEnvironmentVariable("XDG_RUNTIME_DIR")), crash()), ExitedWithCode(42), "");

    ASSERT_EQ(CrashReport::Pending().size(), 1);
    EXPECT_THAT(QString(ReadFile(CrashReport::Pending()[0])),
                AllOf(HasText("crashed: SIGSEGV"), HasText("platform_tests")));
}

} // namespace
} // namespace Velq
