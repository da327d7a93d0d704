#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "core/Text.h"
#include "platform/ink/InkStroke.h"

#include <QStringList>

namespace Velq {

/// A ticket's files in the local folder: the customer's ink signature, or a signed document. Make one for each use, and
/// keep it until its task has ended. A write that fails leaves the earlier file as it was, and throws Error.
class AttachmentManager
{
public:
    static inline const QStringList AllowedFileTypes{".jpg", ".jpeg", ".png", ".gif", ".pdf"};
    /// In bytes. A larger document would never get through a field connection, and would hold up those behind it.
    static constexpr qint64 DocumentSizeLimit = 100'000'000;

    /// The extension with its dot, in its own case.
    static QString FileType(const QString& path);

    // Both yield the name of the stored copy, or null when there is no file.
    Task<Text> SelectSignatureAttachmentAsync(QString ticketId);
    Task<Text> UploadSignatureAttachmentAsync(QString ticketId, Text file);

    /// Says whether an application took the file.
    Task<bool> LaunchAttachmentAsync(QString name) const;

    /// Yields the picture as a PNG in base64.
    Task<Text> SaveSignatureImageAsync(QString ticketId, Ref<InkStrokeContainer> container);
    /// Without a file, or with a damaged one, the container stays as it is.
    Task<> LoadSignatureImageAsync(QString ticketId, Ref<InkStrokeContainer> container) const;

    /// Awaits the save that enters the file just written in its ticket. When that fails, the earlier file is put back
    /// before the failure is passed on: it is still the one that the ticket means.
    Task<> KeepIfRecorded(Task<> recording);

private:
    struct Replaced
    {
        QString Path;
        /// Absent when there was no earlier file.
        std::optional<QByteArray> Content;
    };

    static QString GetAttachmentFileName(const QString& ticketId, const QString& extension);
    static QString GetSignatureImageName(const QString& ticketId);
    static QString GetEncodedPng(const QByteArray& gif);

    Task<> Store(QString name, QByteArray content);

    std::optional<Replaced> _replaced;
};

} // namespace Velq
