/*
 * Checks how KPI entries are saved and loaded. Begin saves an entry for a new ticket and loads it
 * again through SaveAndLoad, so the tests start from what a load returns: stored answers plus
 * blanks for the sections and questions that apply. Counts tells stored rows from blanks, since a
 * blank reaches the tables with the next save.
 */
#include "StoreFixture.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

/// Section 1 applies to every category of division 4, 2 to category 7, and 3 to category 8. Section N asks question
/// 10 N.
class Kpi : public StoreFixture
{
protected:
    // Division 3 and category 7 are the ones stored, so of these three sections just the second
    // can resolve both its Division and its Category.
    Kpi()
    {
        Add<Division>(3);
        Add<JobCategory>(7);
        for (int id = 1; id <= 3; ++id) {
            Add<KPISectionConfig>(id, [&](auto& section) {
                section.DivisionId = id == 2 ? 3 : 4;
                section.JobCategoryId = id == 1 ? std::nullopt : std::optional(5 + id);
            });
            Add<KPISectionFieldConfig>(10 * id, [&](auto& question) { question.SectionId = id; });
        }
    }

    /// Saves an entry of a ticket of the division with these categories ticked, and loads it again.
    Ref<KPIEntry> Begin(std::initializer_list<int> categories, std::optional<int> division = 4)
    {
        auto entry = New<KPIEntry>();
        // Each call makes a ticket of its own and ties the entry to it by LocalId, so the rows of
        // several calls add up in Counts.
        entry->FieldTicketId = Add<FieldTicket>(0, [&](auto& ticket) { ticket.DivisionId = division; })->LocalId;
        for (const int category : categories)
            entry->JobTypes.Edit().emplace_back(New<KPITypeSelection>())->CategoryId = category;
        entry->Fields.Add(New<KPIFieldEntry>());
        return SaveAndLoad(entry);
    }

    Ref<KPIEntry> SaveAndLoad(const Ref<KPIEntry>& entry)
    {
        Await(tickets.UpsertAsync(entry));
        return Await(tickets.GetKpiAsync(entry->FieldTicketId));
    }

    std::vector<int> Counts()
    {
        // The order is ticked categories, sections, section answers, entry fields, summed over all
        // tickets.
        return {Stored<KPITypeSelection>(), Stored<KPISectionEntry>(), Stored<KPISectionFieldEntry>(),
                Stored<KPIFieldEntry>()};
    }
};

TEST_F(Kpi, ALoadAddsABlankForWhatAppliesAndHasNoAnswer)
{
    EXPECT_FALSE(Await(tickets.GetKpiAsync(NewGuid())));
    EXPECT_THAT(Begin({})->Sections, IsEmpty());
    // Category 8 brings sections 1 and 3, then 7 adds 2; section 1 applies to both but appears
    // once.
    EXPECT_THAT(Pluck(Begin({8, 7})->Sections, &KPISectionEntry::SectionConfigId), ElementsAre(1, 3, 2));

    auto entry = Begin({7});
    const auto section = entry->Sections[1];
    EXPECT_TRUE(section->LocalId.isNull());
    EXPECT_TRUE(section->SectionConfig->Division && section->SectionConfig->Category);
    EXPECT_THAT(Ids(section->SectionConfig->Fields), ElementsAre(20));
    EXPECT_EQ(section->Fields[0]->Field, section->SectionConfig->Fields[0]);
    // The section inspected above is a blank: loading it wrote nothing.
    EXPECT_EQ(Stored<KPISectionEntry>(), 0);

    // The office withdraws one question and adds another.
    db.Execute("UPDATE KPISectionFieldConfig SET ServerId = 21 WHERE ServerId = 20");
    // This save stores the blank answer to question 20, so it stays in the list without a Field
    // once its question is gone, while 21 arrives as a new blank.
    entry = SaveAndLoad(entry);
    ASSERT_EQ(entry->Sections.size(), 2);
    EXPECT_THAT(Pluck(entry->Sections[1]->Fields, &KPISectionFieldEntry::FieldId), ElementsAre(20, 21));
    EXPECT_FALSE(entry->Sections[1]->Fields[0]->Field);
}

TEST_F(Kpi, ALoadAddsTheGeneralSectionsOfTheTicketsOwnDivisionOnly)
{
    // What the questionnaire showed when it was first opened, it shows when opened again.
    Add<KPISectionConfig>(4, [](auto& section) { section.DivisionId = 3; });
    // Section 2 belongs to division 3 yet appears in all three cases, because a section whose
    // category matches applies whatever the ticket's division; the division selects among the
    // sections without a category.
    const std::vector<std::pair<std::optional<int>, std::vector<int>>> cases{
        {4, {1, 2}}, {3, {2, 4}}, {std::nullopt, {2}}};
    for (const auto& [division, sections] : cases) {
        EXPECT_THAT(Pluck(SaveAndLoad(Begin({7}, division))->Sections, &KPISectionEntry::SectionConfigId),
                    ElementsAreArray(sections))
            << "division " << division.value_or(0);
        EXPECT_THAT(Ids(Await(repository.Data().GetKpiSectionsForCategoryAsync(division, 7))),
                    ElementsAreArray(sections));
    }

    // A stored section stays, whatever its division.
    const auto entry = Begin({7});
    entry->Sections.Edit().emplace_back(New<KPISectionEntry>())->SectionConfigId = 4;
    EXPECT_THAT(Pluck(SaveAndLoad(entry)->Sections, &KPISectionEntry::SectionConfigId), ElementsAre(1, 2, 4));
}

TEST_F(Kpi, EveryAnswerRoundTripsAndASecondSaveAddsNoRow)
{
    const auto entry = Begin({7});
    const auto section = entry->Sections[1];
    FillColumns(*entry);
    entry->HotShotItem = nullptr;
    FillColumns(*section);
    // Keeps this an answer to section 2 whatever FillColumns wrote; with another id, the load
    // would find section 2 unanswered and add a blank for it.
    section->SectionConfigId = 2;
    FillColumns(*section->Fields[0]);
    FillColumns(*entry->Fields[0]);
    SaveAndLoad(entry);

    const auto loaded = SaveAndLoad(entry);
    EXPECT_THAT(Counts(), ElementsAre(1, 2, 2, 1));
    EXPECT_THAT(Differences(*loaded, *entry), IsEmpty());
    EXPECT_THAT(Differences(*loaded->Sections[1], *section), IsEmpty());
    EXPECT_THAT(Differences(*loaded->Sections[1]->Fields[0], *section->Fields[0]), IsEmpty());
    EXPECT_THAT(Differences(*loaded->Fields[0], *entry->Fields[0]), IsEmpty());
}

TEST_F(Kpi, WhatAListNoLongerHoldsIsDeletedButANullListDeletesNothing)
{
    SaveAndLoad(Begin({7}));
    const auto entry = SaveAndLoad(Begin({7, 8}));
    // The first ticket stores 1 category, 2 sections, 2 answers and 1 field, the second 2, 3, 3
    // and 1.
    ASSERT_THAT(Counts(), ElementsAre(3, 5, 5, 2));

    const auto bare = New<KPIEntry>();
    CopyMatchingMembers(*entry, *bare);
    SaveAndLoad(bare);
    EXPECT_THAT(Counts(), ElementsAre(3, 5, 5, 2));

    entry->JobTypes.Edit().pop_back();
    entry->Sections.Edit().pop_back();
    // Assigning {} makes the list null, which keeps the stored answer, while clear() on the next
    // one leaves an empty list, which deletes its answer.
    entry->Sections[0]->Fields = {};
    entry->Sections[1]->Fields.Edit().clear();
    entry->Fields.Edit().clear();
    EXPECT_THAT(Pluck(SaveAndLoad(entry)->Sections, &KPISectionEntry::SectionConfigId), ElementsAre(1, 2));
    // Gone are category 8, section 3 with its answer, the answer of section 2 and one entry field,
    // so 3, 5, 5, 2 becomes 2, 4, 3, 1.
    EXPECT_THAT(Counts(), ElementsAre(2, 4, 3, 1));
}

TEST_F(Kpi, AFailedSaveChangesNothing)
{
    const auto entry = SaveAndLoad(Begin({7}));
    entry->Injury = true;
    entry->Sections.Edit().pop_back();
    // With inserts into this one table refused, the changed Injury and the dropped section must be
    // rolled back too.
    RefuseInserts("KPIFieldEntry");
    EXPECT_THROW(Await(tickets.UpsertAsync(entry)), DatabaseError);
    EXPECT_THAT(Counts(), ElementsAre(1, 2, 2, 1));
    EXPECT_FALSE(Await(tickets.GetKpiAsync(entry->FieldTicketId))->Injury);
}

TEST_F(Kpi, TheSectionsOfAJobAreItsCategorysAndItsDivisionsGeneralOnes)
{
    const auto sections = [&](std::optional<int> division) {
        return Await(repository.Data().GetKpiSectionsForCategoryAsync(division, 7));
    };
    EXPECT_THAT(Ids(sections(std::nullopt)), ElementsAre(2));
    // Section 2 matches by both division and category here but is returned once.
    EXPECT_THAT(Ids(sections(3)), ElementsAre(2));

    const auto both = sections(4);
    ASSERT_THAT(Ids(both), ElementsAre(1, 2));
    // Section 1 has no category, and its division 4 is not stored, so neither reference resolves.
    EXPECT_FALSE(both[0]->Division || both[0]->Category);
    EXPECT_TRUE(both[1]->Division && both[1]->Category);
    EXPECT_THAT(Ids(both[1]->Fields), ElementsAre(20));
}

} // namespace
} // namespace Velq
