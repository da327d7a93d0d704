#include "store/Schema.h"

#include "model/Entities.h"
#include "platform/LocalFolder.h"

namespace Velq::Schema {
namespace {

template <class... Entities>
std::vector<const TableMap*> MapsOf()
{
    return {&TableMap::Of<Entities>()...};
}

void CreateTables(Database& database)
{
    for (const TableMap* table : Tables())
        database.CreateTable(*table);
}

} // namespace

QString DatabasePath()
{
    return LocalFolder::FilePath("Velq-App.db");
}

const std::vector<const TableMap*>& Tables()
{
    static const auto tables =
        MapsOf<Company, CompanyPrice, Division, Employee, EquipmentCategory, EquipmentItem, JobCategory, JobSpecField,
               JobType, Location, Product, ProductCategory, JobOrder, JobOrderEmployee, JobOrderEquipment,
               JobOrderLineItem, JobOrderLocation, JobOrderType, JobSpecFieldEntry, JobOrderHistory, FieldTicket,
               FieldTicketEmployee, FieldTicketEquipment, FieldTicketHours, FieldTicketShift, FieldTicketLineItem,
               FieldTicketHistory, KPISectionConfig, KPISectionFieldConfig, KPIFieldConfig, KPIEntry, KPITypeSelection,
               KPISectionEntry, KPISectionFieldEntry, KPIFieldEntry, Tool, FileStagingModel>();
    return tables;
}

void Create(Database& database)
{
    // With every table in place this only reads, so a start never waits for a running sync. The application and a
    // sync may both find the same column missing; whichever comes second must see it added, so the adding looks again
    // under the write lock.
    const bool complete =
        std::ranges::all_of(Tables(), [&](const TableMap* table) { return database.MissingColumns(*table).empty(); });
    if (!complete)
        database.InTransaction([&] { CreateTables(database); });
    database.EnableWriteAheadLogging();
}

void Reset(Database& database)
{
    database.InTransaction([&] {
        for (const TableMap* table : Tables())
            database.DropTable(*table);
        CreateTables(database);
    });
    database.EnableWriteAheadLogging();
}

} // namespace Velq::Schema
