#pragma once

#include "practice/Office.h"

#include <QDir>

namespace Velq::Practice {

/// The folder in which the practice server keeps what devices have sent, as files that a developer can open. Failures
/// are thrown as Error.
class Archive
{
public:
    struct Ticket
    {
        FieldTicketDTO Record;
        std::vector<KPIEntryDTO> KpiEntries;
        /// When it was saved, in UTC.
        DateTime Changed;
    };

    explicit Archive(const QString& folder);

    /// When the folder was first used, in UTC.
    DateTime Founded() const;

    QStringList Installations() const;
    void SaveInstallations(const QStringList& installations);

    std::vector<Ticket> Tickets() const;
    void Save(const Ticket& ticket);

    std::vector<UploadedFile> Files() const;
    void Save(const UploadedFile& file);

private:
    QByteArray Read(const QString& name) const;
    void Write(const QString& name, const QByteArray& content);
    DateTime WrittenAt(const QString& name) const;

    QDir _folder;
};

} // namespace Velq::Practice
