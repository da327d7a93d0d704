#pragma once

#include <QByteArrayList>

namespace Velq {
class Database;
}

namespace Velq::Bench {

/// Everything that the server sends in a full download, as JSON.
struct Download
{
    QByteArray ReferenceData;
    QByteArray Orders;
    QByteArrayList TicketPages;
};

/// The least that any first sync must do: parses the download and inserts its rows, in one transaction, without a
/// network and without looking anything up.
void ParseAndInsert(Database& database, const Download& download);

} // namespace Velq::Bench
