#pragma once

#include "sync/protocol/FieldTicketDTO.h"

#include <QHash>

namespace Velq {

/// Remembers which version of each ticket that the crew may edit was merged last.
///
/// After a failed run the server sends the same changes again, every hour if need be. Merging such a repeat would undo
/// the corrections that the crew has made since. The schema has no room for this, so it lies in a file beside the
/// database; without the file, a ticket is merely merged once more.
class MergedVersions
{
public:
    explicit MergedVersions(const QString& databasePath);

    bool IsRepeat(const FieldTicketDTO& download) const;
    /// Call once the page is stored.
    void Record(const std::vector<FieldTicketDTO>& page);

private:
    QString _path;
    /// Digests by ServerId.
    QHash<int, QByteArray> _versions;
};

} // namespace Velq
