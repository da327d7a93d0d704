/*
 * Offers orders from the local database in two shapes, full JobOrder records and slimmer list
 * rows. GetAsync by id also loads the child rows; the other calls that return JobOrder read the
 * order table alone.
 */
#pragma once

#include "store/CoreItemRepositoryBase.h"
#include "store/IOrderRepository.h"

namespace Velq {

/// IOrderRepository over the local database.
class CoreOrderRepository final : public IOrderRepository, private CoreItemRepositoryBase
{
public:
    explicit CoreOrderRepository(AsyncConnection& context) : CoreItemRepositoryBase(context) {}

    Task<List<JobOrder>> GetAsync() override;
    Task<int> GetCountAsync() override;
    Task<Ref<JobOrder>> GetAsync(Guid orderId) override;
    Task<List<JobOrder>> GetAsync(Text search) override;
    Task<List<JobOrder>> GetForCustomerAsync(int customerId) override;
    Task<> DeleteAsync(Guid orderId) override;

    Task<List<JobOrderListItemModel>> GetJobOrderListAsync(std::optional<JobOrderQuery> filter) override;
    Task<List<JobOrderListItemModel>> GetNewOrders(int count) override;
};

} // namespace Velq
