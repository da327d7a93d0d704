/*
 * Brings the stored job orders in line with a download. Merge first reads the names of the spec
 * fields and the keys of the orders already stored, then goes through the download in batches: an
 * open order is written with its rows, and a known order in another status is deleted with them.
 * The keys are read once and kept current by the loop itself.
 */
#include "sync/merge/OrderMerge.h"

#include "model/Entities.h"
#include "sync/merge/Batches.h"
#include "sync/merge/Conversion.h"

namespace Velq {
namespace {

template <class... Children>
void DeleteChildren(Database& database, int orderId)
{
    (database.Table<Children>().Where(Col(&Children::OrderId) == orderId).Delete(), ...);
}

void Remove(Database& database, int serverId, const Guid& localId)
{
    // The rows refer to the order by its server id, whereas the order itself is deleted by its
    // local key, so both ids are needed here.
    DeleteChildren<JobOrderLineItem, JobOrderType, JobOrderLocation, JobOrderEmployee, JobOrderEquipment,
                   JobSpecFieldEntry>(database, serverId);
    database.Table<JobOrder>().Where(Col(&JobOrder::LocalId) == localId).Delete();
}

void Store(Database& database, const JobOrderDTO& download, const Guid& localId, const QHash<int, Text>& fieldNames)
{
    auto order = Converted<JobOrder>(download);
    // The conversion may have copied the download's LocalId. The key chosen by the caller replaces
    // it, so that a known order overwrites its own row and does not become a second one.
    order.LocalId = localId;
    database.InsertOrReplace(order);

    StoreChildren(database, download.LineItems, &JobOrderLineItem::OrderId, order.ServerId);
    StoreChildren(database, download.JobTypes, &JobOrderType::OrderId, order.ServerId);
    StoreChildren(database, download.Locations, &JobOrderLocation::OrderId, order.ServerId);
    for (const JobOrderEmployeeDTO& member : download.Employees) {
        auto row = Converted<JobOrderEmployee>(member);
        row.OrderId = order.ServerId;
        // The name is called EmployeeFullName in the download, so copying by matching members
        // misses it, and StoreChildren would leave it out.
        row.EmployeeName = member.EmployeeFullName;
        database.InsertOrReplace(row);
    }
    StoreChildren(database, download.Equipment, &JobOrderEquipment::OrderId, order.ServerId);
    for (const JobSpecFieldEntryDTO& value : download.JobSpecs) {
        auto row = Converted<JobSpecFieldEntry>(value);
        row.OrderId = order.ServerId;
        // The value of a field that we do not know may still matter to the crew.
        row.FieldName = fieldNames.value(value.FieldId, "");
        database.InsertOrReplace(row);
    }
}

} // namespace

void Merge(Database& database, const std::vector<JobOrderDTO>& orders)
{
    QHash<int, Text> fieldNames;
    for (const Ref<JobSpecField>& field : database.Table<JobSpecField>().ToList())
        fieldNames.insert(field->ServerId, field->Name);

    std::vector<int> serverIds;
    serverIds.reserve(orders.size());
    for (const JobOrderDTO& download : orders)
        serverIds.push_back(download.ServerId);
    // Only a run adds orders, so these keys hold for all of its batches.
    QHash<int, Guid> stored = FindOrderKeys(database, serverIds);

    WriteInBatches(database, orders, [&](const JobOrderDTO& download) {
        // Taking the key out keeps the map in step with the table. If order 42 comes twice as
        // closed, the first removes it and the second finds no key and does nothing; if it comes
        // twice as open, the key put back below makes the second overwrite the first.
        const std::optional<Guid> known =
            stored.contains(download.ServerId) ? std::optional(stored.take(download.ServerId)) : std::nullopt;
        if (download.Status == JobOrderStatus::Open) {
            const Guid localId = known ? *known : OwnOrNew(download.LocalId);
            Store(database, download, localId, fieldNames);
            // 0 is no real server id. Remembering it would make the next order without one
            // overwrite this one.
            if (download.ServerId != 0)
                stored.insert(download.ServerId, localId);
        } else if (known) {
            Remove(database, download.ServerId, *known);
        }
    });
}

QHash<int, Guid> FindOrderKeys(Database& database, const std::vector<int>& serverIds)
{
    const auto serverId = Col(&JobOrder::ServerId);
    auto orders = database.Table<JobOrder>().Only(&JobOrder::LocalId, &JobOrder::ServerId);
    QHash<int, Guid> keys;
    for (const Ref<JobOrder>& order : orders.Where(serverId != 0 && serverId.In(serverIds)).ToList()) {
        // Should several rows share a server id, the first one returned supplies the key and the
        // others are ignored.
        if (!keys.contains(order->ServerId))
            keys.insert(order->ServerId, order->LocalId);
    }
    return keys;
}

} // namespace Velq
