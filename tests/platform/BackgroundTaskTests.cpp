/*
 * Runs background tasks against hosts that exit at once or cannot be started, and against run
 * journals written by hand. Registrations are stored outside the registry, so a later registry
 * finds those of an earlier one. Runs end asynchronously, so the tests attach RunReports before
 * anything happens and then wait for a number of completions.
 */
#include "core/Error.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/RunJournal.h"
#include "support/Hosts.h"
#include "support/SyncProcess.h"
#include "support/Testing.h"

using namespace std::chrono_literals;
using namespace testing;

namespace Velq::Testing {
namespace {

/// Stands for a host that ends before it has said a word.
constexpr auto SilentHost = "/bin/true";

TEST(BackgroundTasks, RegistrationsOutliveTheRegistry)
{
    {
        // The block ends the first registry before the second is made, so what the second knows
        // can only come from storage.
        BackgroundTaskRegistry first(SilentHost);
        first.Register({"a.Timed", "a", TimeTrigger{60min}, true});
        first.Register({"a.Triggered", "a", ApplicationTrigger()});
    }
    BackgroundTaskRegistry second(SilentHost);

    ASSERT_THAT(second.AllTasks(), SizeIs(2));
    const BackgroundTaskBuilder& timed = second.Find("a.Timed")->Definition();
    EXPECT_EQ(std::get<TimeTrigger>(timed.Trigger).FreshnessTime, 60min);
    EXPECT_TRUE(timed.RequiresInternet);
    EXPECT_THROW(second.Register({"a.Timed"}), ArgumentError);

    // The request is made on a new trigger object, yet it starts the task registered with that
    // kind of trigger and leaves the timed one alone.
    ApplicationTrigger().Request();
    EXPECT_TRUE(second.Find("a.Triggered")->IsRunning());
    EXPECT_FALSE(second.Find("a.Timed")->IsRunning());
    WaitForHosts();
}

TEST(BackgroundTasks, ATimeTriggerWaitsForTheNetworkAndRepeats)
{
    FakeNetwork network(false);
    BackgroundTaskRegistry registry(SilentHost);
    auto* timed = registry.Register({"Timed", "a", TimeTrigger{10ms}, true});
    const RunReports reports(timed);

    // The 10 ms run out while the network is down, so the run is held back. Going online starts it
    // within the call, before SetOnline returns.
    ASSERT_TRUE(Eventually([&] { return timed->IsWaitingForNetwork(); }));
    EXPECT_FALSE(timed->IsRunning());
    network.SetOnline(true);
    EXPECT_TRUE(timed->IsRunning());
    EXPECT_TRUE(reports.WaitForCompletions(3));
}

TEST(BackgroundTasks, AHostThatNeverComesUpYieldsAFailedCompletion)
{
    for (const auto* host : {SilentHost, "/nowhere/velq-sync"}) {
        // Set anew on each turn, so that the failure text below must come from this turn's run.
        SettingsContainer().Set(ConfigKeys::SyncStatusKey, QString("Sync Complete!"));
        BackgroundTaskRegistry registry(host);
        // The number of tasks so far serves as the name. The first turn's registration outlives
        // its registry, so a fixed name would throw ArgumentError on the second turn.
        auto* triggered = registry.Register({QString::number(registry.AllTasks().size())});
        const RunReports reports(triggered);

        triggered->Fire();

        ASSERT_TRUE(reports.WaitForCompletions(1));
        EXPECT_FALSE(triggered->IsRunning());
        EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: ")) << host;
    }
}

TEST(BackgroundTasks, RunsThatCameAndWentBetweenTwoLooksAreReportedInOrder)
{
    BackgroundTaskRegistry registry(SilentHost);
    const RunReports reports(registry.Register({"Task"}));

    // The loop never waits, so the registry finds five finished runs together. Each leaves its own
    // number and then 100, which makes a lost or swapped run visible.
    for (unsigned run = 0; run < 5; ++run) {
        RunJournal journal("Task");
        journal.RecordStart();
        journal.RecordProgress(run);
        journal.RecordProgress(100);
        journal.RecordEnd();
    }

    ASSERT_TRUE(reports.WaitForCompletions(5));
    EXPECT_THAT(reports.Progress, ElementsAre(0, 100, 1, 100, 2, 100, 3, 100, 4, 100));
    EXPECT_EQ(StoredSyncStatus(), "");
}

} // namespace
} // namespace Velq::Testing
