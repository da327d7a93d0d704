#pragma once

#include "sync/protocol/ReferenceDataDTO.h"

namespace Velq {

class Database;

// Each writes one list of the reference data over the stored rows with the same server ids. Rows that the server no
// longer sends stay, since stored tickets may refer to them.

void Merge(Database& database, const std::vector<DivisionDTO>& divisions);
void Merge(Database& database, const std::vector<LocationDTO>& locations);
void Merge(Database& database, const std::vector<JobCategoryDTO>& categories);
void Merge(Database& database, const std::vector<EmployeeDTO>& employees);
void Merge(Database& database, const std::vector<EquipmentCategoryDTO>& categories);
void Merge(Database& database, const std::vector<CompanyDTO>& companies);
void Merge(Database& database, const std::vector<KPISectionConfigDTO>& sections);
void Merge(Database& database, const std::vector<ToolDTO>& tools);
void Merge(Database& database, const std::vector<ProductCategoryDTO>& categories);

/// Moves the tickets and orders of each duplicate customer to the original, and removes the duplicate.
void Merge(Database& database, const std::vector<MergedRecordDTO>& records);

} // namespace Velq
