/*
 * Writes downloaded reference data into the local tables, with one overload for each list. Each
 * runs through WriteInBatches, so what is written for one item is stored whole or not at all.
 * Entities are largely built by copying members of the same name, and the overloads add what that
 * cannot do: parent keys, renamed members and values that must not be taken over. The overload for
 * merged records downloads no rows; it redirects tickets and orders from one company to another
 * and then deletes the first.
 */
#include "sync/merge/ReferenceDataMerge.h"

#include "model/Entities.h"
#include "sync/merge/Batches.h"
#include "sync/merge/Conversion.h"

namespace Velq {
namespace {

template <class Entity, class Download>
void StoreAll(Database& database, const std::vector<Download>& downloads)
{
    WriteInBatches(database, downloads,
                   [&](const Download& download) { database.InsertOrReplace(Converted<Entity>(download)); });
}

template <class Entity>
void MoveToOriginal(Database& database, const MergedRecordDTO& record)
{
    // With Duplicate 9 and Original 4, each row of company 9 ends up with CompanyId 4. The rows
    // are collected in a list first, so the updates do not touch a query that is still being read.
    for (const Ref<Entity>& row :
         database.Table<Entity>().Where(Col(&Entity::CompanyId) == record.Duplicate).ToList()) {
        row->CompanyId = record.Original;
        database.Update(*row);
    }
}

} // namespace

void Merge(Database& database, const std::vector<DivisionDTO>& divisions)
{
    WriteInBatches(database, divisions, [&](const DivisionDTO& download) {
        database.InsertOrReplace(Division{{download.ServerId}, download.Name});
    });
}

void Merge(Database& database, const std::vector<LocationDTO>& locations)
{
    StoreAll<Location>(database, locations);
}

void Merge(Database& database, const std::vector<JobCategoryDTO>& categories)
{
    WriteInBatches(database, categories, [&](const JobCategoryDTO& download) {
        database.InsertOrReplace(JobCategory{{download.ServerId}, download.Name});
        // Both kinds of child row get this category's server id as their parent key, whatever the
        // download says.
        StoreChildren(database, download.Fields, &JobSpecField::CategoryId, download.ServerId);
        StoreChildren(database, download.JobTypes, &JobType::JobCategoryId, download.ServerId);
    });
}

void Merge(Database& database, const std::vector<EmployeeDTO>& employees)
{
    StoreAll<Employee>(database, employees);
}

void Merge(Database& database, const std::vector<EquipmentCategoryDTO>& categories)
{
    WriteInBatches(database, categories, [&](const EquipmentCategoryDTO& download) {
        // A category that is already stored keeps its row as it is; its items are written in
        // either case.
        if (!database.Find<EquipmentCategory>(download.ServerId))
            database.Insert(Converted<EquipmentCategory>(download));
        StoreChildren(database, download.Items, &EquipmentItem::CategoryId, download.ServerId);
    });
}

void Merge(Database& database, const std::vector<CompanyDTO>& companies)
{
    StoreAll<Company>(database, companies);
}

void Merge(Database& database, const std::vector<KPISectionConfigDTO>& sections)
{
    WriteInBatches(database, sections, [&](const KPISectionConfigDTO& download) {
        database.InsertOrReplace(Converted<KPISectionConfig>(download));
        // No parent key is set here, unlike in StoreChildren: a field's row takes what its own
        // download carries.
        for (const KPISectionFieldConfigDTO& field : download.Fields)
            database.InsertOrReplace(Converted<KPISectionFieldConfig>(field));
    });
}

void Merge(Database& database, const std::vector<ToolDTO>& tools)
{
    WriteInBatches(database, tools, [&](const ToolDTO& download) {
        auto tool = Converted<Tool>(download);
        // The download calls this member ToolModel, so copying by name does not fill Model.
        tool.Model = download.ToolModel;
        database.InsertOrReplace(tool);
    });
}

void Merge(Database& database, const std::vector<ProductCategoryDTO>& categories)
{
    // One category can hold most of the price book, far too much for one batch, so the unit of work is the product.
    std::vector<std::pair<const ProductCategoryDTO*, const ProductDTO*>> products;
    // Pointers are enough, since the caller's list outlives the batches. A category without
    // products adds no entry here.
    for (const ProductCategoryDTO& category : categories) {
        for (const ProductDTO& product : category.Products)
            products.emplace_back(&category, &product);
    }

    WriteInBatches(database, products, [&](const auto& entry) {
        const auto [category, download] = entry;
        // The addresses tell whether this is the category's first product, so the category is
        // written once, ahead of its products. With three products in the first category and two
        // in the second, that happens at indexes 0 and 3.
        if (download == &category->Products[0])
            database.InsertOrReplace(Converted<ProductCategory>(*category));
        auto product = Converted<Product>(*download);
        // Any parent product named by the download is dropped before the product is stored.
        product.ParentProductId.reset();
        database.InsertOrReplace(product);
        StoreChildren(database, download->CompanyPrices, &CompanyPrice::ProductId, download->ServerId);
    });
}

void Merge(Database& database, const std::vector<MergedRecordDTO>& records)
{
    WriteInBatches(database, records, [&](const MergedRecordDTO& record) {
        // Once the duplicate is gone, the same record sent again changes nothing.
        const Ref<Company> duplicate = database.Find<Company>(record.Duplicate);
        // A customer merged into itself would be deleted from under its tickets.
        if (!duplicate || record.Duplicate == record.Original)
            return;
        // Tickets and orders move before the company is deleted, and in the same transaction, so a
        // failure cannot leave them pointing to a company that no longer exists.
        MoveToOriginal<FieldTicket>(database, record);
        MoveToOriginal<JobOrder>(database, record);
        database.Delete(*duplicate);
    });
}

} // namespace Velq
