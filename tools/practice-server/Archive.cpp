/*
 * Keeps the practice server's data as plain files in one folder, with no index beside them:
 * tickets and uploads are found by the pattern of their names, and times are the files'
 * modification times. Reading and writing go through Read and Write, which turn failures into
 * Error. Text from devices is percent-encoded before it becomes part of a name or a line.
 */
#include "practice/Archive.h"

#include "sync/protocol/Json.h"

#include <QDateTime>
#include <QSaveFile>
#include <QUrl>

namespace Velq::Practice {
namespace {

// An empty file; only its modification time matters.
constexpr auto FoundedFile = "founded";
constexpr auto InstallationsFile = "installations.txt";

/// Fit to be one field of a file name, whatever a device has sent.
QString Escaped(const QString& text)
{
    // Encodes commas, slashes and line breaks among others, so the text can neither split a name
    // into more fields nor lead to another folder.
    return QUrl::toPercentEncoding(text);
}

QString Unescaped(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

Archive::Archive(const QString& folder) : _folder(folder)
{
    if (!_folder.mkpath("."))
        throw Error("The folder " + folder + " cannot be created.");
    // Written only when missing, since writing it again would move the founding time.
    if (!_folder.exists(FoundedFile))
        Write(FoundedFile, {});
}

DateTime Archive::Founded() const
{
    return WrittenAt(FoundedFile);
}

QStringList Archive::Installations() const
{
    QStringList installations;
    if (_folder.exists(InstallationsFile)) {
        for (const QByteArray& line : Read(InstallationsFile).split('\n'))
            installations.append(Unescaped(line));
    }
    return installations;
}

void Archive::SaveInstallations(const QStringList& installations)
{
    QStringList lines;
    for (const QString& installation : installations)
        lines.append(Escaped(installation));
    Write(InstallationsFile, lines.join('\n').toUtf8());
}

std::vector<Archive::Ticket> Archive::Tickets() const
{
    std::vector<Ticket> tickets;
    // Sorted as text, so ticket-10.json comes before ticket-9.json.
    for (const QString& name : _folder.entryList({"ticket-*.json"}, QDir::Files, QDir::Name)) {
        const auto kept = FromJson<TicketUploadRequestModel>(Read(name));
        if (!kept || kept->FieldTickets.empty())
            throw Error(_folder.filePath(name) + " holds no ticket.");
        // The time of change is not in the JSON but comes from the file, so editing the file by
        // hand also updates it.
        tickets.push_back({kept->FieldTickets[0], kept->KpiEntries.Items(), WrittenAt(name)});
    }
    return tickets;
}

void Archive::Save(const Ticket& ticket)
{
    // The server id makes the name, so saving a ticket again replaces its earlier file.
    Write(QString("ticket-%1.json").arg(ticket.Record.ServerId),
          ToJson(TicketUploadRequestModel{.FieldTickets = {ticket.Record}, .KpiEntries = ticket.KpiEntries}));
}

std::vector<UploadedFile> Archive::Files() const
{
    std::vector<UploadedFile> files;
    for (const QString& name : _folder.entryList({"file,*,*,*"}, QDir::Files, QDir::Name)) {
        // Escaped fields contain no commas, so there are exactly four. A file "a,b.png" of type
        // "image/png" for ticket 12 is kept as file,12,image%2Fpng,a%2Cb.png.
        const QStringList fields = name.split(',');
        files.push_back({fields[1].toInt(), Unescaped(fields[2]), Unescaped(fields[3]), Read(name)});
    }
    return files;
}

void Archive::Save(const UploadedFile& file)
{
    Write(QStringList{"file", QString::number(file.TicketId), Escaped(file.Type), Escaped(file.Name)}.join(','),
          file.Content);
}

QByteArray Archive::Read(const QString& name) const
{
    QFile file(_folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.fileName() + " cannot be read: " + file.errorString());
    return file.readAll();
}

void Archive::Write(const QString& name, const QByteArray& content)
{
    // QSaveFile writes to a temporary file and puts it in place on commit. When a step fails, the
    // exception discards it and the earlier content stays.
    QSaveFile file(_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(file.fileName() + " cannot be written: " + file.errorString());
}

DateTime Archive::WrittenAt(const QString& name) const
{
    // Milliseconds since the epoch count in UTC, so the result does not depend on the machine's
    // time zone.
    const qint64 milliseconds = QFileInfo(_folder, name).lastModified().toMSecsSinceEpoch();
    return DateTime(1970, 1, 1) + std::chrono::milliseconds(milliseconds);
}

} // namespace Velq::Practice
