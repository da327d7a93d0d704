#pragma once

#include "practice/CompanyData.h"
#include "practice/Records.h"

// The pieces that the sample company is put together from, and that the large company borrows.
namespace Velq::Practice::Sample {

enum DivisionId { CasedHole = 1, PumpDown, PipeRecovery, PressureControl };
enum JobCategoryId { Perforating = 1, Logging, PlugSetting, PlugAndPerf, Recovery, Rentals };

/// Everything but the price book.
DataLookupResponseModel Organisation();
std::vector<ProductCategoryDTO> PriceBook();
std::vector<JobOrderDTO> Orders(const DataLookupResponseModel& reference, QDate today);
std::vector<FieldTicketDTO> Tickets(const DataLookupResponseModel& reference, QDate today);

/// A record with nothing but its id, to start a designated or positional initialiser with.
inline SyncDataModel Id(int serverId)
{
    return {.ServerId = serverId};
}

/// The same GUID for the same number.
inline Guid StableGuid(int number)
{
    return QUuid::createUuidV5(QUuid(), QByteArray::number(number));
}

/// Numbers the orders, the tickets and all their rows, and sums up the tickets.
void Number(CompanyData& company);

/// Gives a ticket a crew that works every one of its hours rows.
void Staff(FieldTicketDTO& ticket, const std::vector<int>& employeeIds);

FieldTicketLineItemDTO LineOf(const ProductDTO& product, Decimal quantity);

const ProductDTO& ProductByCode(const DataLookupResponseModel& reference, const char* code);
const JobTypeDTO& JobTypeByName(const DataLookupResponseModel& reference, const char* name);
/// With the category that holds it.
std::pair<const EquipmentCategoryDTO&, const EquipmentItemDTO&> UnitByNumber(const DataLookupResponseModel& reference,
                                                                             const char* number);

/// A product code and a quantity.
using Lines = std::vector<std::pair<const char*, int>>;

} // namespace Velq::Practice::Sample
