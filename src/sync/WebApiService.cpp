#include "sync/WebApiService.h"

#include "core/Error.h"
#include "core/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace Velq {
namespace {

constexpr auto PostFailed = "Api Sync Exception";
constexpr auto UploadFailed = "Error Uploading File!";

/// A request body that cannot be rewound. When a connection closes before the answer, Qt sends the request again
/// without asking, and the server, which may have taken the first, would get the ticket twice.
class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(QByteArray data) : _data(std::move(data)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return _data.size(); }
    bool seek(qint64 position) override { return position >= pos() && QIODevice::seek(position); }

protected:
    qint64 readData(char* out, qint64 limit) override
    {
        const qint64 count = std::min(limit, size() - pos());
        std::copy_n(_data.constData() + pos(), count, out);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray _data;
};

QNetworkRequest RequestFor(const QString& url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(int(timeout.count()));
    // Following one would hand the token to another host, or take a hotspot's login page for the server's answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A large price book compresses well enough to pass for a decompression bomb under the default of 10 MB.
    request.setDecompressedSafetyCheckThreshold(256 << 20);
    return request;
}

/// Throws when the transfer fails. The reason is built here because QNetworkReply::errorString() quotes the URL.
Task<QByteArray> AnswerOf(QNetworkReply* reply)
{
    const Completion<> finished;
    QObject::connect(reply, &QNetworkReply::finished, [finished] { finished.SetResult(); });
    co_await finished.Wait();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        throw Error(QString("The server answered with HTTP status %1.").arg(status));
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw Error("The server stayed silent for too long.");
    if (reply->error() != QNetworkReply::NoError || status < 200) {
        const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        throw Error(QString("The transfer failed: %1.").arg(name));
    }
    co_return reply->readAll();
}

Task<QByteArray> Post(QString url, QByteArray data)
{
    QNetworkRequest request = RequestFor(url, WebApiService::PostTimeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    OneShotBody body(std::move(data));
    QNetworkAccessManager client;
    co_return co_await AnswerOf(client.post(request, &body));
}

Task<QByteArray> Upload(QString url, QString path)
{
    Log::Information("Uploading File: " + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("The file cannot be read: " + file.errorString());

    // The extension comes from a file that the user picked, and must not be able to end the header.
    const QString name = QFileInfo(path).fileName().replace(QRegularExpression(R"(["\\\x00-\x1f])"), "_");
    QHttpPart part;
    part.setRawHeader("Content-Disposition", R"(form-data; name="file"; filename=")" + name.toUtf8() + '"');
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setBodyDevice(&file);
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    form.append(part);

    QNetworkAccessManager client;
    co_return co_await AnswerOf(client.post(RequestFor(url, WebApiService::FileTimeout), &form));
}

/// Hands the answer to `deliver`. A failure of either is logged under `failureMessage` and yields nothing.
Task<std::optional<QByteArray>> Outcome(Task<QByteArray> transfer, const char* failureMessage,
                                        std::function<void(const QByteArray&)> deliver = nullptr)
{
    try {
        QByteArray answer = co_await transfer;
        if (deliver)
            deliver(answer);
        co_return std::optional(std::move(answer));
    } catch (...) {
        Log::Error(failureMessage, std::current_exception());
    }
    // A failure arrives after the call that started the transfer has returned, as an answer does.
    co_await Delay({});
    co_return std::nullopt;
}

} // namespace

Task<std::optional<QByteArray>> WebApiService::PostAsync(QString url, QByteArray data)
{
    return Outcome(Post(std::move(url), std::move(data)), PostFailed);
}

Task<std::optional<QByteArray>> WebApiService::UploadFileAsync(QString url, QString path)
{
    return Outcome(Upload(std::move(url), std::move(path)), UploadFailed);
}

void WebApiService::CreateUploadStringTaskAsync(const QString& url, const QByteArray& data)
{
    Launch(shared_from_this(), [this, url, data]() -> Task<> {
        const auto deliver = [this](const QByteArray& answer) { emit TransferComplete(answer); };
        const auto answer = co_await Outcome(Post(url, data), PostFailed, deliver);
        if (!answer && isSignalConnected(QMetaMethod::fromSignal(&WebApiService::TransferComplete)))
            emit TransferFailed(nullptr);
    });
}

void WebApiService::CreateUploadFileTaskAsync(const QString& url, int id, const QString& path)
{
    _id = id;
    Launch(shared_from_this(), [this, url, path]() -> Task<> {
        const auto deliver = [this](const QByteArray& answer) { emit FileUploadComplete({_id, answer}); };
        if (!co_await Outcome(Upload(url, path), UploadFailed, deliver))
            emit TransferFailed(nullptr);
    });
}

} // namespace Velq
