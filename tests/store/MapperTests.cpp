/*
 * Exercises the filters and transactions of the database mapper on the Company table. AddCompany
 * inserts a row directly, and Ids turns a filter into the ids it matches. The fixture creates the
 * schema first, as both need the table.
 */
#include "model/Entities.h"
#include "store/Schema.h"
#include "store/mapper/AsyncConnection.h"
#include "support/Testing.h"

namespace Velq {
namespace {

using namespace Testing;

class Mapper : public testing::Test
{
protected:
    Mapper() { Schema::Create(db); }

    void AddCompany(int id, const Text& name)
    {
        Company company;
        company.ServerId = id;
        company.Name = name;
        db.Insert(company);
    }

    std::vector<int> Ids(const Filter& filter)
    {
        std::vector<int> ids;
        for (const auto& company : db.Table<Company>().Where(filter).ToList())
            ids.push_back(company->ServerId);
        return ids;
    }

    Database db{Schema::DatabasePath()};
};

TEST_F(Mapper, FiltersBindTheirValues)
{
    AddCompany(1, "O'Brien");
    AddCompany(2, "100% Oil");
    AddCompany(3, "");
    AddCompany(4, nullptr);

    const auto name = Col(&Company::Name);
    EXPECT_THAT(Ids(name == "O'Brien"), testing::ElementsAre(1));
    EXPECT_THAT(Ids(name.Contains("%")), testing::ElementsAre(2));
    // An empty search matches the empty name but not the null one.
    EXPECT_THAT(Ids(name.Contains("")), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(name.Lower().Contains("oil") || name.IsNull()), testing::ElementsAre(2, 4));
    // Company 4 drops out because in SQL its null name makes the inequality null rather than true;
    // 9 does not exist.
    EXPECT_THAT(Ids(Col(&Company::ServerId).In({4, 1, 9}) && name != ""), testing::ElementsAre(1));
    EXPECT_THAT(Ids(Col(&Company::ServerId).In(std::vector<int>())), testing::IsEmpty());
    EXPECT_EQ(db.Find<Company>(3)->Name, Text(""));
    EXPECT_EQ(db.Find<Company>(std::optional<int>()), nullptr);
}

TEST_F(Mapper, AFailedTransactionUndoesOnlyItsOwnWork)
{
    const auto failHalfway = [&] {
        // The second insert repeats key 2 and throws, so the first must be undone with it.
        db.InTransaction([&] {
            AddCompany(2, "undone");
            AddCompany(2, "same key");
        });
    };
    EXPECT_THROW(failHalfway(), DatabaseError);
    db.InTransaction([&] {
        AddCompany(1, "before");
        // The failure is caught inside the outer transaction, which must carry on and commit 1 and
        // 3.
        EXPECT_THROW(failHalfway(), DatabaseError);
        AddCompany(3, "after");
    });

    AsyncConnection other(Schema::DatabasePath());
    // A separate connection sees committed rows alone, so the count of 2 shows that the outer
    // transaction was committed.
    EXPECT_EQ(Await(other.Read([](Database& database) { return database.Table<Company>().Count(); })), 2);
    EXPECT_EQ(db.Find<Company>(2), nullptr);
}

} // namespace
} // namespace Velq
