#pragma once

#include "core/Task.h"
#include "model/Entities.h"
#include "model/ListItems.h"

namespace Velq {

/// The reference data that the server owns. Lists include inactive records and are sorted byte-wise by name, number or
/// code; KPI questions and customer prices come in storage order.
class ILookupRepository
{
public:
    virtual ~ILookupRepository() = default;

    virtual Task<List<Division>> GetDivisionsAsync() = 0;
    virtual Task<List<JobCategory>> GetJobCategoriesAsync() = 0;
    virtual Task<List<JobType>> GetJobTypesAsync() = 0;
    virtual Task<List<EquipmentCategory>> GetEquipmentCategoriesAsync() = 0;
    virtual Task<List<EquipmentItem>> GetEquipmentAsync() = 0;
    virtual Task<List<ProductCategory>> GetProductCategoriesAsync() = 0;
    virtual Task<List<Product>> GetProductsAsync() = 0;
    virtual Task<List<ProductListItemModel>> GetProductListAsync() = 0;
    /// The products whose name or code contains the text, ignoring case. Fails with ArgumentError for null.
    virtual Task<List<Product>> GetProductsAsync(Text query) = 0;
    virtual Task<List<JobSpecField>> GetJobSpecFieldsAsync() = 0;
    virtual Task<List<Employee>> GetEmployeesAsync() = 0;
    virtual Task<List<Location>> GetShopLocationsAsync() = 0;
    virtual Task<List<Company>> GetCompaniesAsync() = 0;
    virtual Task<List<KPISectionConfig>> GetKpiSectionsAsync() = 0;
    virtual Task<List<KPISectionFieldConfig>> GetKpiFieldsAsync() = 0;
    virtual Task<List<CompanyPrice>> GetCompanyPricingAsync(int companyId) = 0;

    virtual Task<Ref<Company>> GetCompanyAsync(int id) = 0;
    virtual Task<Ref<Location>> GetLocationAsync(int id) = 0;
    virtual Task<Ref<Product>> GetProductAsync(int id) = 0;
    virtual Task<Ref<Division>> GetDivisionAsync(int id) = 0;
    virtual Task<Ref<JobType>> GetJobTypeAsync(int id) = 0;
    virtual Task<Ref<JobCategory>> GetJobCategoryAsync(int id) = 0;
    virtual Task<Ref<Employee>> GetEmployeeAsync(int id) = 0;
    virtual Task<Ref<EquipmentCategory>> GetequipmentCategoryAsync(int id) = 0;
    virtual Task<Ref<EquipmentItem>> GetEquipmentAsync(int id) = 0;
    virtual Task<Ref<JobSpecField>> GetJobSpecFieldAsync(int id) = 0;

    /// The category's sections and the division's sections that have no category, with Fields, Division and Category.
    virtual Task<List<KPISectionConfig>> GetKpiSectionsForCategoryAsync(std::optional<int> division, int category) = 0;
    virtual Task<List<EquipmentItem>> GetEquipmentAsync(EquipmentType type) = 0;
    virtual Task<List<Tool>> GetTools(ToolType type) = 0;
};

} // namespace Velq
