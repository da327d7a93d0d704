#pragma once

#include "store/ILookupRepository.h"
#include "store/IOrderRepository.h"
#include "store/ITicketRepository.h"

namespace Velq {

/// The application's way to its stored data. Operations run in the order they were asked for, away from the calling
/// thread. What a read yields is new and the caller's own; a missing record is null, and a failure is DatabaseError.
class IRepository
{
public:
    virtual ~IRepository() = default;

    virtual ILookupRepository& Data() = 0;
    virtual IOrderRepository& Orders() = 0;
    virtual ITicketRepository& Tickets() = 0;
};

} // namespace Velq
