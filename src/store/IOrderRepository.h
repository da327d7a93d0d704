#pragma once

#include "core/Task.h"
#include "model/Entities.h"
#include "model/ListItems.h"
#include "model/Queries.h"

namespace Velq {

/// The job orders that the sync process has stored.
class IOrderRepository
{
public:
    virtual ~IOrderRepository() = default;

    /// Every order, without child rows.
    virtual Task<List<JobOrder>> GetAsync() = 0;
    virtual Task<int> GetCountAsync() = 0;
    /// With its customer, crew, equipment, lines, specifications, job types and locations.
    virtual Task<Ref<JobOrder>> GetAsync(Guid orderId) = 0;
    /// The orders whose description contains the text, case-sensitively.
    virtual Task<List<JobOrder>> GetAsync(Text search) = 0;
    virtual Task<List<JobOrder>> GetForCustomerAsync(int customerId) = 0;
    /// Deletes the order, and nothing that refers to it.
    virtual Task<> DeleteAsync(Guid orderId) = 0;

    /// At most 100 orders; by job date when anything is filtered. The search ignores case, and "%" and "_" are
    /// wildcards.
    virtual Task<List<JobOrderListItemModel>> GetJobOrderListAsync(std::optional<JobOrderQuery> filter) = 0;
    /// The earliest open orders from today on.
    virtual Task<List<JobOrderListItemModel>> GetNewOrders(int count) = 0;
};

} // namespace Velq
