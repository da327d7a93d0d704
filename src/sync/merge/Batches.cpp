#include "sync/merge/Batches.h"

#include <QDeadlineTimer>

#include <thread>

namespace Velq {
namespace {

using namespace std::chrono_literals;

constexpr auto BatchTime = 60ms;
/// SQLite keeps no queue of waiting writers. They retry every millisecond, and need a gap to hit.
constexpr auto Gap = 3ms;

/// GUID keys scatter a batch over the whole of each index. With the defaults, SQLite would read those pages again for
/// every batch, keep each item's undo copies in a file, and copy its log into the database after every commit.
void TuneForBulkWrites(Database& database)
{
    database.Execute("PRAGMA cache_size = -65536");
    database.Execute("PRAGMA temp_store = MEMORY");
    database.Execute("PRAGMA wal_autocheckpoint = 8000");
}

} // namespace

void WriteInBatches(Database& database, std::size_t count, const std::function<void(std::size_t)>& write,
                    const std::function<void()>& begin)
{
    TuneForBulkWrites(database);

    std::size_t next = 0;
    std::exception_ptr failure;
    const auto batch = [&] {
        const QDeadlineTimer deadline(BatchTime);
        if (begin)
            begin();
        try {
            do
                database.InTransaction([&] { write(next); });
            while (++next < count && !deadline.hasExpired());
        } catch (...) {
            failure = std::current_exception();
        }
    };

    while (next < count && !failure) {
        if (next > 0)
            std::this_thread::sleep_for(Gap);
        try {
            database.InTransaction(batch);
        } catch (...) {
            // A full disk fails the item and then the commit; the first is the one that says why.
            if (!failure)
                throw;
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Velq
