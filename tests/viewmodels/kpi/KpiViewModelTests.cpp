/*
 * Exercises the job questionnaire with a stored ticket behind it: ticking categories adds and
 * removes sections, answers change the model, and saves write it to the store. Ticks and saves
 * work asynchronously, so the tests overlap them on purpose and await a save before they compare
 * the model, the store and the modified flag.
 */
#include "harness/HeadlessApp.h"
#include "harness/PracticeTest.h"
#include "harness/StoredTickets.h"
#include "viewmodels/kpi/KpiViewModel.h"

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Questionnaire : public PracticeTest
{
protected:
    void SetUp() override
    {
        PrepareDevice();
        _app.emplace();
        const auto ticket = StoredTicket();
        Kpi = KpiViewModel::Create(ticket, New<KPIEntry>(KPIEntry{.FieldTicketId = ticket->LocalId}));
        Settle();
    }

    void Tick(const char* category, bool selected = true) const
    {
        Kpi->JobCategories().Find([&](auto& box) { return box->Category()->Name == category; })->SetSelected(selected);
    }

    std::vector<int> SectionIds() const
    {
        std::vector<int> ids;
        for (const auto& section : Kpi->Model()->Sections)
            ids.push_back(section->SectionConfigId);
        return ids;
    }

    Ref<KpiViewModel> Kpi;

private:
    std::optional<HeadlessApp> _app;
};

TEST_F(Questionnaire, TicksThatOverlapEndAsIfEachHadWaited)
{
    EXPECT_FALSE(Kpi->IsModified());
    // No tick is awaited, so the section changes of five ticks overlap; the last state of each
    // box, Perforating off and Logging on, has to win.
    Tick("Perforating");
    EXPECT_TRUE(Kpi->IsModified());
    Tick("Logging");
    Tick("Perforating", false);
    Tick("Logging", false);
    Tick("Logging");
    Await(Kpi->SaveEntryAsync());

    EXPECT_THAT(SectionIds(), ElementsAre(1, 3)) << "the division's section and Logging's, once each";
    EXPECT_FALSE(Kpi->IsModified());
    EXPECT_EQ(StoredKpi()->JobTypes.size(), 1);

    // Index 0 is the division's section, so this holds on to Logging's after it has left the
    // questionnaire. An answer given there must no longer mark the entry as modified.
    const auto removed = Kpi->Sections()[1];
    Tick("Logging", false);
    EXPECT_THAT(SectionIds(), ElementsAre(1));
    Await(Kpi->SaveEntryAsync());
    removed->SetToolFailYes(true);
    EXPECT_FALSE(Kpi->IsModified());
}

TEST_F(Questionnaire, ASaveLosesNeitherALaterAnswerNorTheServersId)
{
    Kpi->SetInjury(true);
    auto save = Kpi->SaveEntryAsync();
    // Comes after the save has begun, so the modified flag must still be set when that save ends.
    Kpi->SetInjuryDescription("Pinched finger");
    Await(std::move(save));
    EXPECT_TRUE(Kpi->IsModified());

    const auto uploaded = StoredKpi();
    // Plays an upload that stores the id while the view model is open; the next save has to keep
    // 77 instead of writing its own older value.
    uploaded->ServerId = 77;
    Await(App::Repository().Tickets().UpsertAsync(uploaded));
    Await(Kpi->SaveEntryAsync());
    EXPECT_EQ(StoredKpi()->ServerId, 77);
    EXPECT_EQ(StoredKpi()->InjuryDescription, "Pinched finger");
}

TEST_F(Questionnaire, AnswersChangeButAreNeverTakenBack)
{
    Tick("Perforating");
    Await(Kpi->SaveEntryAsync());
    const auto section = Kpi->Sections()[1];
    const auto field = section->Fields()[0];

    const Announcements heard(*section);
    section->SetToolFailNo(true);
    EXPECT_THAT(heard.Names, ElementsAre("ToolFailNo", "ToolFailYes"));
    field->SetDetailValue("Wet switch");
    // The rows build on each other: input without a usable number leaves the 12.5 of the first
    // row. Later 3- is read with its sign behind, as -3, and -4- with two signs leaves that -3 in
    // place.
    for (const auto& [typed, shown] : {std::pair("12.5", "12.5"),
                                       {"", "12.5"},
                                       {".", "12.5"},
                                       {"-", "12.5"},
                                       {"nan", "12.5"},
                                       {" 1,200. ", "1200"},
                                       {"+.5", "0.5"},
                                       {"3-", "-3"},
                                       {"-4-", "-3"}}) {
        field->SetNumberValue(typed);
        EXPECT_EQ(field->NumberValue(), shown) << typed;
    }
    Await(Kpi->SaveEntryAsync());

    // The entry was just saved, so the modified flag would reveal any of these changes that got
    // through.
    section->SetToolFailNo(false);
    section->SetPrimaryTool(nullptr);
    field->SetDetailValue(nullptr);
    Kpi->SetHowLate("no idea");
    EXPECT_FALSE(Kpi->IsModified());
    EXPECT_TRUE(section->ToolFailNo());

    const KPISectionFieldEntryViewModel list(New<KPISectionFieldConfig>(KPISectionFieldConfig{.ListData = "a,, b"}),
                                             nullptr);
    // Empty parts are dropped, but the space before b is kept.
    EXPECT_THAT(list.ListItems().Items(), ElementsAre("a", " b"));
}

} // namespace
} // namespace Velq
