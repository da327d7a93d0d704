/*
 * Answers lookups of reference records from the local database. Whole tables and simple filters go
 * through the inherited Select, which takes the filter first and the sort members after it, and
 * single records go through Find by key. Work that needs several statements or a conversion runs
 * as one lambda on the connection, as for the product list and the KPI sections of a category. No
 * result is kept here, so a repeated call reads the tables again.
 */
#include "store/CoreLookupRepository.h"

#include <QLocale>

namespace Velq {

Task<List<Division>> CoreLookupRepository::GetDivisionsAsync()
{
    // The empty braces stand for the filter; they must be there because the sort member is the
    // second argument.
    return Select<Division>({}, &Division::Name);
}

Task<List<JobCategory>> CoreLookupRepository::GetJobCategoriesAsync()
{
    // Categories whose ServerId is zero or negative are left out of the list, a test that
    // GetJobCategoryAsync does not make.
    return Select<JobCategory>(Col(&JobCategory::ServerId) > 0, &JobCategory::Name);
}

Task<List<JobType>> CoreLookupRepository::GetJobTypesAsync()
{
    return Select<JobType>({}, &JobType::JobName);
}

Task<List<EquipmentCategory>> CoreLookupRepository::GetEquipmentCategoriesAsync()
{
    return Select<EquipmentCategory>({}, &EquipmentCategory::Name);
}

Task<List<EquipmentItem>> CoreLookupRepository::GetEquipmentAsync()
{
    return Select<EquipmentItem>({}, &EquipmentItem::Number);
}

Task<List<ProductCategory>> CoreLookupRepository::GetProductCategoriesAsync()
{
    return Select<ProductCategory>({}, &ProductCategory::Name);
}

Task<List<Product>> CoreLookupRepository::GetProductsAsync()
{
    return Select<Product>({}, &Product::ProductCode);
}

Task<List<ProductListItemModel>> CoreLookupRepository::GetProductListAsync()
{
    // The conversion happens inside the lambda, so the caller receives finished list rows rather
    // than full Product records.
    return db.Run([](Database& database) {
        return Project<ProductListItemModel>(database.Table<Product>().OrderBy(&Product::ProductCode).ToList());
    });
}

Task<List<Product>> CoreLookupRepository::GetProductsAsync(Text query)
{
    // Null is refused, while an empty text passes. As this is a coroutine, the error reaches the
    // caller through the task and not from the call itself.
    if (query.IsNull())
        throw ArgumentError("A product search needs a text to search for.");
    // Text and columns are both lowered, so "Ab1" finds a product with the code "XAB10". A hit in
    // either the name or the code is enough.
    const Text lower = QLocale().toLower(query.OrEmpty());
    co_return co_await Select<Product>(Col(&Product::ProductName).Lower().Contains(lower) ||
                                           Col(&Product::ProductCode).Lower().Contains(lower),
                                       &Product::ProductCode);
}

Task<List<JobSpecField>> CoreLookupRepository::GetJobSpecFieldsAsync()
{
    return Select<JobSpecField>({}, &JobSpecField::Name);
}

Task<List<Employee>> CoreLookupRepository::GetEmployeesAsync()
{
    return Select<Employee>({}, &Employee::FullName);
}

Task<List<Location>> CoreLookupRepository::GetShopLocationsAsync()
{
    return Select<Location>({}, &Location::Name);
}

Task<List<Company>> CoreLookupRepository::GetCompaniesAsync()
{
    return Select<Company>({}, &Company::Name);
}

Task<List<KPISectionConfig>> CoreLookupRepository::GetKpiSectionsAsync()
{
    // No sort member is passed, so callers must not rely on the order of the sections.
    return Select<KPISectionConfig>();
}

Task<List<KPISectionFieldConfig>> CoreLookupRepository::GetKpiFieldsAsync()
{
    return Select<KPISectionFieldConfig>();
}

Task<List<CompanyPrice>> CoreLookupRepository::GetCompanyPricingAsync(int companyId)
{
    return Select<CompanyPrice>(Col(&CompanyPrice::CompanyId) == companyId);
}

Task<Ref<Company>> CoreLookupRepository::GetCompanyAsync(int id)
{
    // The result is empty when no record has this key, as with the other getters by id below.
    return Find<Company>(id);
}

Task<Ref<Location>> CoreLookupRepository::GetLocationAsync(int id)
{
    return Find<Location>(id);
}

Task<Ref<Product>> CoreLookupRepository::GetProductAsync(int id)
{
    return Find<Product>(id);
}

Task<Ref<Division>> CoreLookupRepository::GetDivisionAsync(int id)
{
    return Find<Division>(id);
}

Task<Ref<JobType>> CoreLookupRepository::GetJobTypeAsync(int id)
{
    return Find<JobType>(id);
}

Task<Ref<JobCategory>> CoreLookupRepository::GetJobCategoryAsync(int id)
{
    return Find<JobCategory>(id);
}

Task<Ref<Employee>> CoreLookupRepository::GetEmployeeAsync(int id)
{
    return Find<Employee>(id);
}

Task<Ref<EquipmentCategory>> CoreLookupRepository::GetequipmentCategoryAsync(int id)
{
    return Find<EquipmentCategory>(id);
}

Task<Ref<EquipmentItem>> CoreLookupRepository::GetEquipmentAsync(int id)
{
    return Find<EquipmentItem>(id);
}

Task<Ref<JobSpecField>> CoreLookupRepository::GetJobSpecFieldAsync(int id)
{
    return Find<JobSpecField>(id);
}

Task<List<KPISectionConfig>> CoreLookupRepository::GetKpiSectionsForCategoryAsync(std::optional<int> division,
                                                                                  int category)
{
    // One lambda loads the sections and all that hangs on them, so the connection is not entered
    // again for each section.
    return db.Read([division, category](Database& database) {
        // In memory, by the rule that a questionnaire's load follows too.
        List<KPISectionConfig> sections = database.Table<KPISectionConfig>().ToList();
        // Filtering comes before the loop so that dropped sections cost no further queries. A
        // missing division is passed on as it is, for AppliesTo to judge.
        std::erase_if(sections, [&](const auto& section) { return !section->AppliesTo(division, category); });
        for (const auto& section : sections) {
            // Fields refer to their section by its ServerId.
            section->Fields =
                database.Matching<KPISectionFieldConfig>(&KPISectionFieldConfig::SectionId, section->ServerId);
            // Either lookup can come back empty when the referenced record is not stored, so
            // readers of a section must test both.
            section->Division = database.Find<Division>(section->DivisionId);
            section->Category = database.Find<JobCategory>(section->JobCategoryId);
        }
        return sections;
    });
}

Task<List<EquipmentItem>> CoreLookupRepository::GetEquipmentAsync(EquipmentType type)
{
    return Select<EquipmentItem>(Col(&EquipmentItem::Type) == type, &EquipmentItem::Number);
}

Task<List<Tool>> CoreLookupRepository::GetTools(ToolType type)
{
    return Select<Tool>(Col(&Tool::ToolType) == type, &Tool::Name);
}

} // namespace Velq
