/*
 * Keeps an MD5 digest of each editable ticket's download, by server id, in a file beside the
 * database. The constructor loads the digests, IsRepeat compares a download with them, and Record
 * brings them up to date from a page.
 */
#include "sync/merge/MergedVersions.h"

#include "core/Log.h"
#include "sync/protocol/Json.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QSaveFile>

namespace Velq {
namespace {

QByteArray DigestOf(const FieldTicketDTO& download)
{
    // The digest covers the download's whole JSON, so a change in any serialised field counts as a
    // new version.
    return QCryptographicHash::hash(ToJson(std::vector{download}), QCryptographicHash::Md5);
}

} // namespace

MergedVersions::MergedVersions(const QString& databasePath) : _path(databasePath + ".merged")
{
    if (QFile file(_path); file.open(QIODevice::ReadOnly)) {
        QDataStream stored(&file);
        stored >> _versions;
    }
}

bool MergedVersions::IsRepeat(const FieldTicketDTO& download) const
{
    return _versions.contains(download.ServerId) && _versions[download.ServerId] == DigestOf(download);
}

void MergedVersions::Record(const std::vector<FieldTicketDTO>& page)
{
    const QHash<int, QByteArray> before = _versions;
    for (const FieldTicketDTO& download : page) {
        // A ticket that is no longer editable loses its digest, which keeps the file from growing
        // with finished tickets.
        if (IsEditable(download.Status) && download.ServerId != 0)
            _versions.insert(download.ServerId, DigestOf(download));
        else
            _versions.remove(download.ServerId);
    }
    if (_versions == before)
        return;

    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous
    // digests in place.
    QSaveFile file(_path);
    if (QDataStream stored(&file); file.open(QIODevice::WriteOnly))
        stored << _versions;
    if (!file.commit())
        Log::Warning(_path + " cannot be written: " + file.errorString());
}

} // namespace Velq
