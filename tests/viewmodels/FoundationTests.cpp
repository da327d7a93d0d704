/*
 * Checks the parsing and display of durations, the in-place update of a list, and the lookup lists
 * of the running app against a practice server. The app tests prepare the device before the app
 * starts, then signal a sync and wait for its effect, since the run goes on in the background.
 * Holding a server reply or leaving a reset unawaited puts the second event in the middle of the
 * first.
 */
#include "harness/HeadlessApp.h"
#include "harness/PracticeTest.h"
#include "services/ObservableCollectionExtensions.h"
#include "services/ServerSwitch.h"
#include "store/Schema.h"
#include "viewmodels/DisplayExtensions.h"

namespace Velq {
namespace {

using namespace Testing;

TEST(Durations, AreReadInEveryFormAndShownWithAllTheirHours)
{
    // In bare digits the last two are minutes, so 2630 is 26:30, while a decimal counts hours, so
    // 1.5 is 1:30. Blank input and an unreadable hour count as zero.
    const std::pair<const char*, const char*> cases[] = {{"1:30", "1:30"}, {"26:30", "26:30"},  {"2630", "26:30"},
                                                         {"830", "8:30"},  {"1.5", "1:30"},     {"8 PM", "20:00"},
                                                         {"12am", "0:00"}, {"12:15am", "0:15"}, {"12:15pm", "12:15"},
                                                         {"x:05", "0:05"}, {"", "0:00"},        {" ", "0:00"}};
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(DisplayExtensions::ToTimespanString(DisplayExtensions::ToTimeSpan(typed).value()), shown) << typed;
    EXPECT_EQ(DisplayExtensions::ToTimeSpan("1:30:45"), std::chrono::minutes(90));

    // 175 fails like 1:75, as 75 is no minute count. A minus is refused in front of either part,
    // even on a zero hour, where the number itself would lose the sign.
    for (const char* typed : {"13:00pm", "1:75", "175", "1am pm", "soon", "-1:30", "1:-30", "-0:30", "\u22121:30", "-5",
                              "-0.5pm", "99999999999999999900", "2000000000:00"})
        EXPECT_EQ(DisplayExtensions::ToTimeSpan(typed), std::nullopt) << typed;
    EXPECT_EQ(DisplayExtensions::ToTimespanString(-std::chrono::minutes(90)), "-1:30") << "as one may be stored";
}

TEST(Reconciliation, KeepsObjectsAndPlacesAndSparesThePlaceholder)
{
    const auto make = [](int id, const char* name) { return New<Company>(Company{{id}, name}); };
    ObservableCollection<Ref<Company>> list;
    list.Assign({make(0, "-"), make(1, "A"), make(2, "B"), make(3, "C")});
    const Ref<Company> kept = list[3];

    // Item 2 goes, 1 and 3 are renamed where they stand, and 4 is appended; the order 3, 4, 1 of
    // the new data is not taken over. The placeholder with id 0 stays though the data lacks it.
    UpdateIfChanged(list, {make(3, "c"), make(4, "d"), make(1, "a")},
                    [](Company& existing, const Company& fresh) { existing.Name = fresh.Name; });
    QString names;
    for (const auto& company : list)
        names += company->Name.OrEmpty();
    EXPECT_EQ(names, "-acd");
    EXPECT_EQ(list[2], kept);

    list.Add(make(4, "twin"));
    // Two entries share id 4, which is refused before anything is removed, so all five remain.
    EXPECT_THROW(UpdateIfChanged(list, {}), ArgumentError);
    EXPECT_EQ(list.Count(), 5);
}

using Lookups = PracticeTest;

TEST_F(Lookups, AreReloadedInPlaceAfterARunAndKeptWhenALoadFails)
{
    PrepareDevice();
    const HeadlessApp app;
    MainViewModel& main = *App::ViewModel();
    main.RegisterBackgroundSyncUpdater();
    EXPECT_EQ(main.Companies()[0]->Name, Text("-None-"));
    EXPECT_FALSE(main.Counties().IsEmpty());
    const Ref<Company> customer = main.Companies()[1];

    Server.Office().ChangeReferenceData([&](DataLookupResponseModel& data) {
        std::ranges::find(data.Companies, customer->ServerId, &CompanyDTO::ServerId)->Name = "Zeta";
    });
    App::SignalBackgroundSync();
    ASSERT_TRUE(Eventually([&] { return customer->Name == Text("Zeta"); }));
    EXPECT_EQ(main.Companies()[1], customer);

    const auto units = main.GetFilteredEquipmentItems(main.Equipment()[1]->CategoryId);
    EXPECT_THAT(units, testing::Contains(main.Equipment()[1]));
    EXPECT_LT(int(units.size()), main.Equipment().Count() - 1);
    EXPECT_THAT(main.GetFilteredEquipmentItems(std::nullopt), testing::IsEmpty());

    // Without the table the load throws; the list in memory must survive and the loading flag must
    // still be cleared.
    Database(Schema::DatabasePath()).Execute("DROP TABLE Employee");
    EXPECT_THROW(Await(main.GetLookupDataAsync()), DatabaseError);
    EXPECT_FALSE(main.IsLoading());
    EXPECT_GT(main.Employee().Count(), 1);
}

TEST_F(Lookups, AServerSwitchDuringARunLeavesNothingOfTheOldServer)
{
    PrepareDevice();
    Practice::PracticeServer development;
    const ScopedVariable url("VELQ_ALT_URL", development.Url());
    const HeadlessApp app;
    ServerSwitch::RewindLastSync();
    // Keeps the run waiting for its data, so the switch falls in the middle of it.
    Server.Hold(Practice::Endpoint::GetData);
    App::SignalBackgroundSync();
    ASSERT_TRUE(Eventually([&] { return Server.Held(Practice::Endpoint::GetData) > 0; }));

    ServerSwitch::SwitchTo(false);
    ASSERT_EQ(Await(App::Repository().Tickets().GetCountAsync()), 0);
    // The old server's reply is let go only now and must not end up in the emptied store.
    Server.Release(Practice::Endpoint::GetData);
    Settle();

    EXPECT_THAT(development.Requests(), testing::IsEmpty());
    EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: "));
    EXPECT_THAT(Await(App::Repository().Data().GetCompaniesAsync()), testing::IsEmpty());
    EXPECT_EQ(App::Settings().LastSync().Clock(), DateTime::Today().AddMonths(-6));
}

TEST_F(Lookups, ARunAskedForDuringAResetFillsTheEmptiedStore)
{
    PrepareDevice();
    const HeadlessApp app;
    const RunReports reports(App::BackgroundTriggerTask());
    App::Settings().SetLastSync(DateTimeOffset::Now().AddMonths(-6));

    // The reset is started but not awaited, so the signal comes while it is under way and the run
    // has to wait for its end.
    Launch(nullptr, App::ResetDatabase());
    App::SignalBackgroundSync();
    EXPECT_FALSE(App::BackgroundTriggerTask()->IsRunning());
    ASSERT_TRUE(reports.WaitForCompletions(1));
    EXPECT_EQ(Await(App::Repository().Tickets().GetCountAsync()), int(Server.Office().Tickets().size()));
}

} // namespace
} // namespace Velq
