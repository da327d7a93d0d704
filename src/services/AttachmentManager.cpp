/*
 * Stores a ticket's signature or signed document under a name made from the ticket's id, and can
 * undo the latest write. Both ways of saving end in Store, which remembers in `_replaced` what the
 * file held before. The caller then passes its own save of the ticket to KeepIfRecorded on the
 * same object, which puts the old state back if that save fails. File access goes through the
 * shared worker, and failures come back as exceptions.
 */
#include "services/AttachmentManager.h"

#include "core/Log.h"
#include "core/Worker.h"
#include "platform/Launcher.h"
#include "platform/LocalFolder.h"
#include "platform/ink/InkFile.h"
#include "services/App.h"

#include <QSaveFile>
#include <QStandardPaths>

namespace Velq {
namespace {

QByteArray ReadWhole(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    // Reading a pipe or a device might never end.
    if (!info.isFile())
        throw Error(info.fileName() + " is not a file that can be read.");
    // Checked before anything is read, so an oversized file costs no memory. For a limit of
    // 100,000,000 bytes the message says 100 MB.
    if (info.size() > limit)
        throw Error(QString("%1 is larger than %2 MB.").arg(info.fileName()).arg(limit / 1'000'000));

    QFile file(path);
    // A failed open also yields empty content; the error state below tells it from a file that is
    // really empty.
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.read(info.size()) : QByteArray();
    if (file.error() != QFile::NoError)
        throw Error(info.fileName() + " cannot be read: " + file.errorString());
    return content;
}

void WriteWhole(const QString& path, const QByteArray& content)
{
    // Writes to a temporary file that takes the real name at commit, so a failure on the way
    // leaves the earlier file untouched.
    QSaveFile file(path);
    // Flushed by hand: commit does not notice a failure to write what is still buffered.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw Error(QFileInfo(path).fileName() + " cannot be written: " + file.errorString());
}

} // namespace

QString AttachmentManager::FileType(const QString& path)
{
    // Takes what follows the last dot: "scan.v2.PDF" gives ".PDF", and a name without a dot gives
    // an empty string, which the upload refuses.
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? suffix : '.' + suffix;
}

Task<Text> AttachmentManager::SelectSignatureAttachmentAsync(QString ticketId)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const Text file = co_await App::Shell().PickSingleFileAsync(
        {.Title = "Attach a signed ticket",
         .SuggestedStartLocation = QDir(downloads).exists() ? downloads : QDir::homePath(),
         .FileTypeFilter = AllowedFileTypes});
    co_return co_await UploadSignatureAttachmentAsync(ticketId, file);
}

Task<Text> AttachmentManager::UploadSignatureAttachmentAsync(QString ticketId, Text file)
{
    if (file.IsNull())
        co_return Text();
    // The picker takes any name that is typed into it, and the desktop will later open the copy by its type.
    const QString& path = file.OrEmpty();
    if (!AllowedFileTypes.contains(FileType(path), Qt::CaseInsensitive))
        throw Error("This is not a valid attachment type!");

    const QByteArray content = co_await Worker::Shared().Run([path] { return ReadWhole(path, DocumentSizeLimit); });
    if (content.isEmpty())
        throw Error(QFileInfo(path).fileName() + " is empty.");
    // The extension keeps its case: ticket 12 with "Scan.PDF" is stored as
    // "SignedAttachment-12.PDF". A document with another extension gets a file of its own and does
    // not replace this one.
    const QString name = GetAttachmentFileName(ticketId, FileType(path));
    co_await Store(name, content);
    co_return name;
}

Task<bool> AttachmentManager::LaunchAttachmentAsync(QString name) const
{
    const QString path = LocalFolder::FilePath(name);
    if (!co_await Worker::Shared().Run([path] { return QFileInfo(path).isFile(); }))
        throw Error("The file " + name + " is not on this device.");
    co_return Launcher::LaunchFile(path);
}

Task<Text> AttachmentManager::SaveSignatureImageAsync(QString ticketId, Ref<InkStrokeContainer> container)
{
    // The strokes are taken in the capture, before the job is handed over, so the worker never
    // touches the container.
    const QByteArray gif =
        co_await Worker::Shared().Run([strokes = container->Items()] { return InkFile::Encode(strokes); });
    // Converted before the file is stored, so a failure here leaves the earlier signature in
    // place.
    const QString encoded = co_await Worker::Shared().Run([gif] { return GetEncodedPng(gif); });
    co_await Store(GetSignatureImageName(ticketId), gif);
    co_return encoded;
}

Task<> AttachmentManager::LoadSignatureImageAsync(QString ticketId, Ref<InkStrokeContainer> container) const
{
    try {
        // A missing file makes ReadWhole throw, so a ticket not yet signed ends in the warning
        // below, as a damaged file does.
        std::vector<InkStroke> strokes = co_await Worker::Shared().Run([name = GetSignatureImageName(ticketId)] {
            return InkFile::Decode(ReadWhole(LocalFolder::FilePath(name), InkFile::SizeLimit));
        });
        if (!strokes.empty())
            container->Assign(std::move(strokes));
    } catch (...) {
        Log::Warning("No signature to load: " + MessageOf(std::current_exception()));
    }
}

Task<> AttachmentManager::KeepIfRecorded(Task<> recording)
{
    std::exception_ptr failure;
    try {
        co_await recording;
        co_return;
    } catch (...) {
        // Only noted here, because a coroutine cannot await inside a catch block; the restoring
        // follows after it.
        failure = std::current_exception();
    }
    try {
        // Emptying `_replaced` makes the undo happen once at most. Remembered content is written
        // back; a record without content means the file is removed; with no record, nothing is
        // touched.
        co_await Worker::Shared().Run([earlier = std::exchange(_replaced, {})] {
            if (earlier && earlier->Content)
                WriteWhole(earlier->Path, *earlier->Content);
            else if (earlier)
                QFile::remove(earlier->Path);
        });
    } catch (...) {
        // Reported and not thrown, so that the caller still gets the failure of its own save.
        ReportFailure(std::current_exception(), "Unable to restore the earlier file");
    }
    std::rethrow_exception(failure);
}

QString AttachmentManager::GetAttachmentFileName(const QString& ticketId, const QString& extension)
{
    return "SignedAttachment-" + ticketId + extension;
}

// Saving and loading both build the name here, so a change would cut tickets off from signatures
// already stored.
QString AttachmentManager::GetSignatureImageName(const QString& ticketId)
{
    return "Signature-" + ticketId + ".gif";
}

QString AttachmentManager::GetEncodedPng(const QByteArray& gif)
{
    return QString::fromLatin1(InkFile::ToPng(gif).toBase64());
}

Task<> AttachmentManager::Store(QString name, QByteArray content)
{
    // Reads the old content before overwriting it, in a single job. If the write throws,
    // `_replaced` keeps its former value; if it succeeds, an older record is lost, so only the
    // latest write can be undone.
    _replaced = co_await Worker::Shared().Run([name, content] {
        Replaced earlier{LocalFolder::FilePath(name)};
        if (const QFileInfo info(earlier.Path); info.isFile() && info.size() <= DocumentSizeLimit)
            earlier.Content = ReadWhole(earlier.Path, DocumentSizeLimit);
        WriteWhole(earlier.Path, content);
        return earlier;
    });
}

} // namespace Velq
