/*
 * Declares the lookups that answer ILookupRepository from local tables; none of them writes. The
 * repository base is inherited privately, so its table operations stay hidden and callers see the
 * interface alone. An object holds a reference to the connection and no data of its own.
 */
#pragma once

#include "store/CoreItemRepositoryBase.h"
#include "store/ILookupRepository.h"

namespace Velq {

/// ILookupRepository over the local database.
class CoreLookupRepository final : public ILookupRepository, private CoreItemRepositoryBase
{
public:
    // The connection is kept by reference and must outlive this object.
    explicit CoreLookupRepository(AsyncConnection& context) : CoreItemRepositoryBase(context) {}

    Task<List<Division>> GetDivisionsAsync() override;
    Task<List<JobCategory>> GetJobCategoriesAsync() override;
    Task<List<JobType>> GetJobTypesAsync() override;
    Task<List<EquipmentCategory>> GetEquipmentCategoriesAsync() override;
    Task<List<EquipmentItem>> GetEquipmentAsync() override;
    Task<List<ProductCategory>> GetProductCategoriesAsync() override;
    Task<List<Product>> GetProductsAsync() override;
    Task<List<ProductListItemModel>> GetProductListAsync() override;
    // Searches name and code without regard to case; a null query fails the task with
    // ArgumentError.
    Task<List<Product>> GetProductsAsync(Text query) override;
    Task<List<JobSpecField>> GetJobSpecFieldsAsync() override;
    Task<List<Employee>> GetEmployeesAsync() override;
    Task<List<Location>> GetShopLocationsAsync() override;
    Task<List<Company>> GetCompaniesAsync() override;
    Task<List<KPISectionConfig>> GetKpiSectionsAsync() override;
    Task<List<KPISectionFieldConfig>> GetKpiFieldsAsync() override;
    Task<List<CompanyPrice>> GetCompanyPricingAsync(int companyId) override;

    // The getters by integer key yield an empty Ref when nothing matches.
    Task<Ref<Company>> GetCompanyAsync(int id) override;
    Task<Ref<Location>> GetLocationAsync(int id) override;
    Task<Ref<Product>> GetProductAsync(int id) override;
    Task<Ref<Division>> GetDivisionAsync(int id) override;
    Task<Ref<JobType>> GetJobTypeAsync(int id) override;
    Task<Ref<JobCategory>> GetJobCategoryAsync(int id) override;
    Task<Ref<Employee>> GetEmployeeAsync(int id) override;
    Task<Ref<EquipmentCategory>> GetequipmentCategoryAsync(int id) override;
    Task<Ref<EquipmentItem>> GetEquipmentAsync(int id) override;
    Task<Ref<JobSpecField>> GetJobSpecFieldAsync(int id) override;

    // The sections come with their fields, division and category attached, which
    // GetKpiSectionsAsync does not look up.
    Task<List<KPISectionConfig>> GetKpiSectionsForCategoryAsync(std::optional<int> division, int category) override;
    Task<List<EquipmentItem>> GetEquipmentAsync(EquipmentType type) override;
    Task<List<Tool>> GetTools(ToolType type) override;
};

} // namespace Velq
