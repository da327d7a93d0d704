#pragma once

#include "core/Task.h"
#include "core/Text.h"
#include "sync/protocol/ApiStrings.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace Velq {

/// The server's answer to a file upload.
struct FileUploadEventArgs
{
    /// The caller's id of the file.
    int Id = 0;
    QByteArray Data;
};

/// The one HTTP client: posts JSON or uploads a file, once, and never tries again by itself. Bodies are UTF-8.
///
/// Either await one of the static functions, or make an instance with New for one request, connect to it, start it and
/// forget it. Every failure is logged here, without the URL, which may hold the account token.
class WebApiService : public QObject, public std::enable_shared_from_this<WebApiService>
{
    Q_OBJECT

public:
    /// How long a transfer may stay silent before it fails. Tests shorten these.
    static inline std::chrono::milliseconds PostTimeout = std::chrono::seconds(100);
    static inline std::chrono::milliseconds FileTimeout = std::chrono::seconds(ApiStrings::FileUploadTimeoutSeconds);

    /// The body of a successful answer, or nothing when the transfer failed.
    static Task<std::optional<QByteArray>> PostAsync(QString url, QByteArray data);
    /// The same for a multipart form whose one part, "file", is the file at `path`.
    static Task<std::optional<QByteArray>> UploadFileAsync(QString url, QString path);

    /// Ends in TransferComplete or TransferFailed; in neither when nobody listens to the first.
    void CreateUploadStringTaskAsync(const QString& url, const QByteArray& data);
    /// Ends in FileUploadComplete or TransferFailed.
    void CreateUploadFileTaskAsync(const QString& url, int id, const QString& path);

signals:
    void TransferComplete(const QByteArray& data);
    void FileUploadComplete(const Velq::FileUploadEventArgs& upload);
    /// The value is always null.
    void TransferFailed(const Velq::Text& value);

private:
    int _id = 0;
};

} // namespace Velq
