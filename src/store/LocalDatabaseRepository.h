#pragma once

#include "store/CoreLookupRepository.h"
#include "store/CoreOrderRepository.h"
#include "store/CoreTicketRepository.h"
#include "store/IRepository.h"

namespace Velq {

/// The three repositories over one connection to a database file. The first operation opens or creates the file.
class LocalDatabaseRepository final : public IRepository
{
public:
    explicit LocalDatabaseRepository(QString dbPath) : _db(std::move(dbPath)) {}

    AsyncConnection& db() { return _db; }

    ILookupRepository& Data() override { return _data; }
    IOrderRepository& Orders() override { return _orders; }
    ITicketRepository& Tickets() override { return _tickets; }

private:
    AsyncConnection _db;
    CoreLookupRepository _data{_db};
    CoreOrderRepository _orders{_db};
    CoreTicketRepository _tickets{_db};
};

} // namespace Velq
