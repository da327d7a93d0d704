#pragma once

#include "sync/merge/MergedVersions.h"
#include "sync/merge/TicketKeys.h"

namespace Velq {

/// Merges the pages of one ticket download into the store, around the work that the crew has not sent yet.
class TicketMerge
{
public:
    void MergePage(Database& database, const std::vector<FieldTicketDTO>& page);

private:
    TicketKeys _keys;
    std::optional<MergedVersions> _versions;
    bool _firstPage = true;
};

} // namespace Velq
