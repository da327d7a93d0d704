/*
 * Merges downloads of reference data and job orders into a real database and compares the stored
 * rows with records filled from the same seed. Filled gives predictable values and Differences
 * names the members that deviate, so an expected string lists exactly what a merge does not take
 * over. The later tests cover what one download does to rows already stored: customers joined,
 * orders closed, and a write that fails halfway.
 */
#include "SyncStore.h"

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class DownloadMerge : public SyncStore
{
protected:
    template <class Download, class... More>
    void Merge(Download first, More... more)
    {
        Await(manager.Synchronize(std::vector<Download>{first, more...}));
    }

    /// The members in which the table's one row is not what a download filled with 1 would fill it with.
    template <class Entity>
    std::string NotFromDownload()
    {
        return Differences(Only<Entity>(), Filled<Entity>(1));
    }

    // The rows get the order's id as their own ServerId and leave OrderId unset, so an OrderId
    // found in the store was put there by the merge.
    static JobOrderDTO Order(int id, JobOrderStatus status = JobOrderStatus::Open)
    {
        return Keyed(id, JobOrderDTO{.Status = status,
                                     .LineItems = {Keyed<JobOrderLineItemDTO>(id)},
                                     .Employees = {Keyed<JobOrderEmployeeDTO>(id)},
                                     .JobTypes = {Keyed<JobOrderTypeDTO>(id)},
                                     .Locations = {Keyed<JobOrderLocationDTO>(id)},
                                     .Equipment = {Keyed<JobOrderEquipmentDTO>(id)},
                                     .JobSpecs = {Keyed<JobSpecFieldEntryDTO>(id)}});
    }

    DataSyncManager manager{Schema::DatabasePath()};
};

TEST_F(DownloadMerge, ReferenceRowsAreOverwrittenWithAllButTheMembersThatDoNotTravel)
{
    // Seed 2 comes first and seed 1 last, both under ServerId 1. The second pass therefore has to
    // overwrite the rows of the first, and the result can be compared with Filled(1).
    for (const int seed : {2, 1}) {
        const auto one = [&]<class Download>(Download download) {
            download = Filled<Download>(seed);
            download.ServerId = 1;
            return download;
        };
        auto jobs = one(JobCategoryDTO());
        jobs.Fields = {one(JobSpecFieldDTO())};
        jobs.JobTypes = {one(JobTypeDTO())};
        // The 99s contradict the enclosing record. The job type and the company price end up with
        // the id of their parent, 1, whereas the section field and the product keep the 99 they
        // were sent with.
        jobs.JobTypes[0].JobCategoryId = 99;
        auto units = one(EquipmentCategoryDTO());
        units.Items = {one(EquipmentItemDTO())};
        auto section = one(KPISectionConfigDTO());
        section.Fields = {one(KPISectionFieldConfigDTO())};
        section.Fields[0].SectionId = 99;
        auto book = one(ProductCategoryDTO());
        book.Products = {one(ProductDTO())};
        book.Products[0].CategoryId = 99;
        // Neither this child product nor category 4 below may leave a row, since Only throws when
        // a table has more than one.
        book.Products[0].ChildProducts = {Filled<ProductDTO>(3)};
        book.Products[0].CompanyPrices = {one(CompanyPriceDTO())};
        book.Products[0].CompanyPrices[0].ProductId = 99;

        Merge(one(DivisionDTO()));
        Merge(one(LocationDTO()));
        Merge(jobs);
        Merge(one(EmployeeDTO()));
        Merge(units);
        Merge(one(CompanyDTO()));
        Merge(section);
        Merge(one(ToolDTO()));
        Merge(book, Filled<ProductCategoryDTO>(4));
    }

    EXPECT_EQ(NotFromDownload<Location>() + NotFromDownload<Employee>() + NotFromDownload<Company>() +
                  NotFromDownload<JobSpecField>() + NotFromDownload<JobType>() + NotFromDownload<EquipmentItem>() +
                  NotFromDownload<KPISectionConfig>() + NotFromDownload<ProductCategory>() +
                  NotFromDownload<CompanyPrice>(),
              "");
    EXPECT_EQ(NotFromDownload<Division>(), "TicketPrefix");
    EXPECT_EQ(NotFromDownload<JobCategory>(), "Status");
    EXPECT_EQ(NotFromDownload<EquipmentCategory>(), "Name Icon Type");
    EXPECT_EQ(NotFromDownload<Product>(), "CategoryId ParentProductId");
    EXPECT_EQ(Only<Product>().CategoryId, 99);
    EXPECT_EQ(Only<KPISectionFieldConfig>().SectionId, 99);
    EXPECT_EQ(Only<Tool>().Model, "ToolModel1");
}

TEST_F(DownloadMerge, AMergedCustomerHandsItsTicketsAndOrdersToTheOriginal)
{
    Merge(Filled<CompanyDTO>(1), Filled<CompanyDTO>(2));
    for (const int company : {1, 2, 3}) {
        Save(FieldTicket{.CompanyId = company, .CompanyName = "As sold"});
        Save(JobOrder{.CompanyId = company});
    }

    // Company 2 is stored, so its ticket and order move to 1 and its row goes. Company 3 is not
    // stored, and what refers to it keeps 3. The last record names 1 as its own duplicate and must
    // not delete it.
    Merge(MergedRecordDTO{.Original = 1, .Duplicate = 3}, MergedRecordDTO{.Original = 1, .Duplicate = 2},
          MergedRecordDTO{.Original = 1, .Duplicate = 1});

    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::CompanyId), ElementsAre(1, 1, 3));
    EXPECT_THAT(Each<JobOrder>(&JobOrder::CompanyId), ElementsAre(1, 1, 3));
    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::CompanyName), testing::Each(Text("As sold")));
    EXPECT_EQ(Only<Company>().ServerId, 1);
}

TEST_F(DownloadMerge, AnOpenOrderIsStoredWithItsRowsAndKeepsItsKey)
{
    // The name is the one Filled gives to FieldName for seed 1. The first order's entry does not
    // refer to this field and stays nameless; the filled one below must end up with the name.
    db.Insert(JobSpecField{{1}, "FieldName1"});
    Merge(Order(1));
    const Guid key = Only<JobOrder>().LocalId;
    EXPECT_FALSE(key.isNull());
    EXPECT_EQ(Only<JobSpecFieldEntry>().FieldName, "");

    auto order = Filled<JobOrderDTO>(1);
    order.LineItems = {Filled<JobOrderLineItemDTO>(1)};
    order.Employees = {Filled<JobOrderEmployeeDTO>(1)};
    // Filled would write EmployeeFullName1 here. The stored row is compared under its own member
    // name, so the text has to be EmployeeName1.
    order.Employees[0].EmployeeFullName = "EmployeeName1";
    order.JobTypes = {Filled<JobOrderTypeDTO>(1)};
    order.JobTypes[0].OrderId = 99;
    order.Locations = {Filled<JobOrderLocationDTO>(1)};
    order.Equipment = {Filled<JobOrderEquipmentDTO>(1)};
    order.JobSpecs = {Filled<JobSpecFieldEntryDTO>(1)};
    order.History = {Filled<JobOrderHistoryDTO>(1)};
    // The second copy has null lists, which must not remove the rows that the first copy brought.
    Merge(order, Filled<JobOrderDTO>(1));

    EXPECT_EQ(Only<JobOrder>().LocalId, key);
    EXPECT_EQ(NotFromDownload<JobOrder>(), "LocalId");
    EXPECT_EQ(NotFromDownload<JobOrderLineItem>() + NotFromDownload<JobOrderEmployee>() +
                  NotFromDownload<JobOrderType>() + NotFromDownload<JobOrderLocation>() +
                  NotFromDownload<JobOrderEquipment>() + NotFromDownload<JobSpecFieldEntry>(),
              "");
    EXPECT_THAT(All<JobOrderHistory>(), IsEmpty());
}

TEST_F(DownloadMerge, AnOrderThatIsNoLongerOpenGoesWithItsRows)
{
    // Order 2 comes twice and must not double its rows, and order 3 is not open and must not be
    // stored. Once order 1 is void, each table should hold the single row of order 2.
    Merge(Order(1), Order(2), Order(2), Order(3, JobOrderStatus::InProgress));
    Save(FieldTicket{.JobOrderId = 1});

    Merge(Order(1, JobOrderStatus::Void));

    EXPECT_THAT((std::vector{Only<JobOrder>().ServerId, Only<JobOrderLineItem>().OrderId, Only<JobOrderType>().OrderId,
                             Only<JobOrderLocation>().OrderId, Only<JobOrderEmployee>().OrderId,
                             Only<JobOrderEquipment>().OrderId, Only<JobSpecFieldEntry>().OrderId}),
                testing::Each(2));
    EXPECT_EQ(Only<FieldTicket>().JobOrderId, 1);
}

TEST_F(DownloadMerge, AFailingOrderLeavesNothingOfItselfAndAllBeforeIt)
{
    // The trigger hits a child row of order 2, so the order's other rows have to be rolled back
    // with it. Order 1 stays, and order 3 is not reached.
    RefuseWrites("INSERT ON JobSpecFieldEntry", "NEW.OrderId = 2");

    EXPECT_THROW(Merge(Order(1), Order(2), Order(3)), DatabaseError);

    EXPECT_EQ(Only<JobOrder>().ServerId, 1);
    EXPECT_EQ(Only<JobOrderLineItem>().OrderId, 1);
}

} // namespace
} // namespace Velq
