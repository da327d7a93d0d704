/*
 * Posts events and crash reports through one client object that lives on the main thread. Start
 * puts the client in place and queues the pending reports to it; TrackEvent queues events to it
 * from other threads. The mutex guards the shared pointer to the client, which is null before the
 * start, without an address and once the application object is gone.
 */
#include "platform/Telemetry.h"

#include "core/Log.h"
#include "platform/BuildValues.h"
#include "platform/CrashReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <mutex>

namespace Velq::Telemetry {
namespace {

constexpr int SilenceLimitMs = 30'000;
// 65,536 bytes; the rest of a longer report is not sent.
constexpr qint64 ReportSizeLimit = 0x10000;

/// Posts from the main thread, for as long as the application object lives.
class Client : public QObject
{
public:
    explicit Client(QUrl address) : QObject(QCoreApplication::instance()), _address(std::move(address)) {}
    ~Client() override;

    void SendEvent(const QString& name)
    {
        Post({{"type", "event"}, {"name", name}}, QDateTime::currentDateTimeUtc(), [] {});
    }

    void SendCrashReport(const QString& path)
    {
        // The file is removed only once the server has accepted it, and stays after a failed post.
        // Its modification time stands for the time of the crash.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            Post({{"type", "crash"}, {"report", QString::fromUtf8(file.read(ReportSizeLimit))}},
                 file.fileTime(QFile::FileModificationTime), [path] { QFile::remove(path); });
        }
    }

private:
    void Post(QJsonObject message, const QDateTime& time, std::function<void()> onAccepted)
    {
        message.insert("time", time.toUTC().toString(Qt::ISODate));
        message.insert("version", BuildValues::Version());

        QNetworkRequest request(_address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("App-Secret", BuildValues::TelemetrySecret().toUtf8());
        request.setTransferTimeout(SilenceLimitMs);
        // A redirect would carry the secret elsewhere, and a captive portal's page would pass for acceptance.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

        QNetworkReply* reply = _network.post(request, QJsonDocument(message).toJson(QJsonDocument::Compact));
        connect(reply, &QNetworkReply::finished, this, [reply, onAccepted = std::move(onAccepted)] {
            // 204 / 100 is 2 and counts as accepted; a redirect's 302 gives 3, and a request
            // without any response gives 0.
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2)
                onAccepted();
            reply->deleteLater();
        });
    }

    QUrl _address;
    QNetworkAccessManager _network;
};

std::mutex clientMutex;
Client* client = nullptr;

// Runs when the application object deletes its children, or after a replacement. In the second
// case the pointer already names the successor and must be left alone.
Client::~Client()
{
    const std::scoped_lock lock(clientMutex);
    if (client == this)
        client = nullptr;
}

void Replace(Client* next)
{
    const std::scoped_lock lock(clientMutex);
    // Deleting at once would deadlock, as the destructor takes the mutex that is held here.
    if (Client* previous = std::exchange(client, next))
        previous->deleteLater();
}

} // namespace

void Start()
{
    const QString address = BuildValues::TelemetryUrl();
    Client* started = address.isEmpty() ? nullptr : new Client(QUrl(address));
    Replace(started);
    if (!started)
        return;

    // Queued, so the files are read only when the event loop runs, and not at all if the client is
    // gone by then.
    try {
        CrashReport::Install();
        for (const QString& path : CrashReport::Pending())
            QMetaObject::invokeMethod(
                started, [started, path] { started->SendCrashReport(path); }, Qt::QueuedConnection);
    } catch (...) {
        Log::Error("Crash reports are not available", std::current_exception());
    }
}

void TrackEvent(const QString& name)
{
    // Held until the call is queued, so that the client cannot be destroyed between the check and
    // its use.
    const std::scoped_lock lock(clientMutex);
    if (Client* sender = client)
        QMetaObject::invokeMethod(
            sender, [sender, name] { sender->SendEvent(name); }, Qt::QueuedConnection);
}

} // namespace Velq::Telemetry
