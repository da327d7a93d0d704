/*
 * Runs the sync from end to end against a practice server, as processes started directly or
 * through the application's background task. The tests check what was asked, stored and reported,
 * and how runs behave when they overlap, are cancelled, die, or meet a damaged database. Many of
 * them hold an endpoint, wait until the run has reached it, change something and then release it,
 * which makes the timing certain. Building an Application registers the tasks, and destroying it
 * and building another plays a restart of the program.
 */
#include "SyncRig.h"
#include "model/Entities.h"
#include "platform/AccountToken.h"
#include "platform/ConfigKeys.h"
#include "platform/LocalFolder.h"
#include "platform/SettingsContainer.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/RunJournal.h"
#include "store/Schema.h"
#include "support/Hosts.h"
#include "sync/VelqSyncTask.h"
#include "sync/protocol/Json.h"

#include <QCoreApplication>

#include <csignal>

using namespace testing;
using namespace Velq::Practice;

namespace Velq::Testing {
namespace {

/// What the application holds of the background task.
struct Application
{
    BackgroundTaskRegistry Registry;
    ApplicationTrigger Trigger;
    BackgroundTaskRegistration* TimedTask = VelqSyncTask::RegisterTimedTask();
    // Members are initialised from top to bottom: this registration needs Trigger, and the reports
    // below need both registrations.
    BackgroundTaskRegistration* TriggeredTask = VelqSyncTask::RegisterTriggeredTask(Trigger);
    RunReports Timed{TimedTask};
    RunReports Triggered{TriggeredTask};
};

// The progress of a run with nothing to upload. With one ticket the 78 gives way to 79, 79, 80,
// 80.
const std::vector<unsigned> QuietRun{2, 4, 6, 27, 29, 31, 52, 52, 56, 77, 78, 81, 100};

class SyncRun : public Test, public SyncRig
{
protected:
    // Reads the date from the body of the latest request to the endpoint. There must have been at
    // least one.
    DateTime LastSyncSent(Endpoint endpoint)
    {
        return FromJson<DataLookupRequestModel>(Server.Requests(endpoint).back().Body)->LastSync;
    }

    Database Local{Schema::DatabasePath()};
};

TEST_F(SyncRun, ARequestedRunFetchesTheCompanyAndDeliversTheTicket)
{
    const Guid ticket = AddPendingTicket(1);
    Application app;
    const DateTime before = DateTime::UtcNow();

    app.Trigger.Request();
    EXPECT_TRUE(app.TriggeredTask->IsRunning());
    ASSERT_TRUE(app.Triggered.WaitForCompletions(1));

    EXPECT_THAT(app.Triggered.Progress, ElementsAre(2, 4, 6, 27, 29, 31, 52, 52, 56, 77, 79, 79, 80, 80, 81, 100));
    EXPECT_FALSE(app.TriggeredTask->IsRunning());
    EXPECT_THAT(app.Timed.Progress, IsEmpty());
    EXPECT_EQ(app.Timed.Completions, 0);
    EXPECT_EQ(app.TriggeredTask->Name(), "Velq.Background.VelqSyncTaskTriggered");
    EXPECT_EQ(StoredSyncStatus(), "Sync Complete!");
    // Without a stored date a run asks for the last 90 days. Adding them back must give a moment
    // between the start of the test and now.
    for (const Endpoint endpoint : {Endpoint::GetData, Endpoint::GetOrders, Endpoint::GetTickets})
        EXPECT_THAT(LastSyncSent(endpoint).AddDays(90), AllOf(Ge(before), Le(DateTime::UtcNow())));

    EXPECT_EQ(Local.Table<JobOrder>().Count(), 15);
    // Ten tickets of the company and the one added above, which must not be stored a second time.
    EXPECT_EQ(Local.Table<FieldTicket>().Count(), 11);
    EXPECT_EQ(StoredStatusOf(ticket), RemoteTicketStatus::Submitted);
    const FieldTicketDTO* received = Server.Office().FindTicket(ticket);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Total, 250);
    EXPECT_THAT(Server.Office().KpiEntries(), SizeIs(1));
    ASSERT_THAT(Server.Office().Files(), SizeIs(1));
    EXPECT_EQ(Server.Office().Files()[0].TicketId, received->ServerId);
    EXPECT_TRUE(Server.Office().Files()[0].Content == Document());
    EXPECT_THAT(QString(ReadFile(LocalFolder::FilePath("sync-log.txt"))), HasText("Uploading Ticket 1 of 1"));
}

TEST_F(SyncRun, WithoutATokenNothingIsAskedOrWritten)
{
    Application app;
    Await(AccountToken::Write({}));
    EXPECT_EQ(RunSync(), 0);
    SettingsContainer().Set(ConfigKeys::AccountTokenKey, QString());
    EXPECT_EQ(RunSync(), 0);

    // Runs without a token still complete. Waiting for both makes sure that the empty lists below
    // are not just early.
    ASSERT_TRUE(app.Timed.WaitForCompletions(2));
    EXPECT_THAT(app.Timed.Progress, IsEmpty());
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_EQ(StoredSyncStatus(), "");
    EXPECT_FALSE(StoredLastSync());
}

TEST_F(SyncRun, WhatTheOfficeChangesDuringARunComesWithTheNext)
{
    const FieldTicketDTO ticket = Server.Office().Tickets().back();
    // The answer is made before the office changes the ticket, and delivered after. The first run
    // therefore stores the old status, and the next one has to fetch the change.
    Server.HoldAnswers(Endpoint::GetTickets);
    SyncProcess first;
    ASSERT_TRUE(Reaches(Endpoint::GetTickets));
    Server.Office().SendBack(ticket.ServerId);
    Server.Release(Endpoint::GetTickets);
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(StoredStatusOf(ticket.LocalId), RemoteTicketStatus::Approved);
    const DateTimeOffset firstStart = StoredLastSync().value();

    ASSERT_EQ(RunSync(), 0);

    // The date sent is the start of the first run, not its end. Measured from the end, a change
    // made during the run would fall into the gap and be lost.
    EXPECT_EQ(LastSyncSent(Endpoint::GetTickets), firstStart.UtcDateTime());
    EXPECT_EQ(StoredStatusOf(ticket.LocalId), RemoteTicketStatus::CorrectionRequired);
}

TEST_F(SyncRun, ADateRewoundDuringARunIsKept)
{
    const DateTimeOffset rewound = DateTimeOffset::Now().AddMonths(-3);
    Server.Hold(Endpoint::GetTickets);
    SyncProcess run;
    ASSERT_TRUE(Reaches(Endpoint::GetTickets));

    // Set while the run is in flight. At its end the run would store its own start, but must leave
    // a date that someone else has changed meanwhile.
    SettingsContainer().Set(ConfigKeys::LastSyncKey, rewound);
    Server.Release(Endpoint::GetTickets);

    EXPECT_EQ(run.Wait(), 0);
    EXPECT_EQ(StoredLastSync(), rewound);
}

TEST_F(SyncRun, AFailedDownloadEndsTheRunButAnUnreadablePageDoesNotHoldUpTheUpload)
{
    const Guid ticket = AddPendingTicket(1);
    Application app;
    Server.Fail(Endpoint::GetOrders, Fault::ServerError, {.Times = 1});
    // Still in place for the second run, because the first one ends at GetOrders and does not
    // reach this endpoint.
    Server.Fail(Endpoint::GetTickets, Fault::CutOffJson);

    EXPECT_EQ(RunSync(), 1);
    ASSERT_TRUE(app.Timed.WaitForCompletions(1));
    EXPECT_THAT(app.Timed.Progress, ElementsAre(2, 4, 6, 27, 100));
    EXPECT_EQ(StoredSyncStatus(), "Sync Failed: ");
    EXPECT_EQ(StoredStatusOf(ticket), RemoteTicketStatus::Pending);

    // The unreadable page makes the run fail as a whole, yet the ticket goes up. No date is
    // stored, so the tickets will be asked for again in full.
    EXPECT_EQ(RunSync(), 1);
    EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: Not all tickets"));
    EXPECT_EQ(StoredStatusOf(ticket), RemoteTicketStatus::Submitted);
    EXPECT_FALSE(StoredLastSync());
}

TEST_F(SyncRun, OverlappingRunsTakeTurnsAndSendEachTicketOnce)
{
    AddPendingTicket(1);
    Application app;
    Server.Hold(Endpoint::SubmitTickets);
    app.Trigger.Request();
    ASSERT_TRUE(Reaches(Endpoint::SubmitTickets));

    const Guid late = AddPendingTicket(2);
    // Requests made while a run is in flight merge into one further run, so these four add one
    // completion and not four.
    for (int i = 0; i < 4; ++i)
        app.Trigger.Request();
    SyncProcess foreign;
    ASSERT_TRUE(Eventually([&] { return foreign.Output().contains("Waiting for the run in flight"); }));
    // The foreign run is waiting for its turn and has not asked for anything yet.
    EXPECT_EQ(Count(Endpoint::GetData), 1);
    Server.Release(Endpoint::SubmitTickets);

    EXPECT_EQ(foreign.Wait(), 0);
    ASSERT_TRUE(Eventually([&] { return !app.TriggeredTask->IsRunning() && !app.TimedTask->IsRunning(); }));
    EXPECT_EQ(app.Triggered.Completions, 2);
    EXPECT_EQ(app.Timed.Completions, 1);
    // The held run, the one that stands for the four requests, and the foreign one. With two
    // tickets there are still just two uploads, whichever run takes the late one.
    EXPECT_EQ(Count(Endpoint::GetData), 3);
    EXPECT_EQ(Count(Endpoint::SubmitTickets), 2);
    EXPECT_EQ(Count(Endpoint::SubmitFile), 2);
    EXPECT_EQ(StoredStatusOf(late), RemoteTicketStatus::Submitted);
}

TEST_F(SyncRun, RequestsMadeOfflineGiveOneRunWhenTheNetworkIsBack)
{
    FakeNetwork network(false);
    Application app;

    app.Trigger.Request();
    app.Trigger.Request();
    EXPECT_FALSE(app.TriggeredTask->IsRunning());
    EXPECT_THAT(RunRecord::Paths(), IsEmpty());

    network.SetOnline(true);
    ASSERT_TRUE(app.Triggered.WaitForCompletions(1));
    EXPECT_EQ(app.Triggered.Progress, QuietRun);
    // The network going and coming once more must not start another run, as the requests have been
    // used up.
    network.SetOnline(false);
    network.SetOnline(true);
    EXPECT_FALSE(app.TriggeredTask->IsRunning());
}

TEST_F(SyncRun, ARunAndTheOneRequestedDuringItOutliveTheApplication)
{
    Server.Hold(Endpoint::GetOrders);
    {
        Application gone;
        gone.Trigger.Request();
        ASSERT_TRUE(Reaches(Endpoint::GetOrders));
        // Requested while the first run is held, so it is still outstanding when the application
        // goes away.
        gone.Trigger.Request();
    }

    Application next;
    // The new application takes over the two registrations instead of adding its own to them.
    EXPECT_THAT(next.Registry.AllTasks(), SizeIs(2));
    EXPECT_TRUE(next.TriggeredTask->IsRunning());
    EXPECT_FALSE(next.TimedTask->IsRunning());
    Server.Release(Endpoint::GetOrders);

    ASSERT_TRUE(next.Triggered.WaitForCompletions(2));
    std::vector<unsigned> twoRuns = QuietRun;
    twoRuns.insert(twoRuns.end(), QuietRun.begin(), QuietRun.end());
    // The progress is complete although 2, 4, 6 and 27 were reached before this application
    // existed. What a run reported earlier is delivered to the newcomer as well.
    EXPECT_EQ(next.Triggered.Progress, twoRuns);
}

TEST_F(SyncRun, AHostThatDiesYieldsAFailedCompletion)
{
    Application app;
    QString statusAtCompletion;
    // The status is read inside the handler, since a listener will look at it there. The killed
    // host cannot write it, yet it must read as failed by the time Completed arrives.
    QObject::connect(app.TriggeredTask, &BackgroundTaskRegistration::Completed,
                     [&] { statusAtCompletion = StoredSyncStatus(); });
    Server.Hold(Endpoint::GetOrders);
    app.Trigger.Request();
    ASSERT_TRUE(Reaches(Endpoint::GetOrders));

    SignalHosts(SIGKILL);

    ASSERT_TRUE(app.Triggered.WaitForCompletions(1));
    EXPECT_THAT(statusAtCompletion, HasText("Sync Failed: "));
    EXPECT_FALSE(app.TriggeredTask->IsRunning());
    EXPECT_FALSE(StoredLastSync());
}

TEST_F(SyncRun, ADeathBeforeTheApplicationStartsReadsAsFailedUnlessALaterRunSucceeded)
{
    // Leaves behind a run that died at GetOrders. The endpoint is released at the end, so that the
    // next run is not held there.
    const auto killARun = [&] {
        Server.Hold(Endpoint::GetOrders);
        SyncProcess run;
        ASSERT_TRUE(Reaches(Endpoint::GetOrders));
        run.Signal(SIGKILL);
        run.Wait();
        Server.Release(Endpoint::GetOrders);
    };

    killARun();
    // The temporary plays a start of the application, which has to notice the dead run and no
    // longer show it as running.
    EXPECT_FALSE(Application().TimedTask->IsRunning());
    EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: "));

    killARun();
    ASSERT_EQ(RunSync(), 0);
    // The dead run is older than the good one, so finding it now must not replace the good status.
    EXPECT_FALSE(Application().TimedTask->IsRunning());
    EXPECT_EQ(StoredSyncStatus(), "Sync Complete!");
}

TEST_F(SyncRun, CancellationLetsThePhaseFinishAndStartsNoOther)
{
    const Guid ticket = AddPendingTicket(1);
    Application app;
    // Waits until the run has logged the cancellation before releasing the answer, so that the
    // phase finishes with the cancellation already known. Returns the exit code of the run.
    const auto cancelAt = [&](Endpoint endpoint) {
        Server.Hold(endpoint);
        SyncProcess run;
        EXPECT_TRUE(Reaches(endpoint));
        run.Signal(SIGTERM);
        EXPECT_TRUE(Eventually([&] { return run.Output().contains("Cancelled"); }));
        Server.Release(endpoint);
        return run.Wait();
    };

    EXPECT_EQ(cancelAt(Endpoint::GetData), 1);
    ASSERT_TRUE(app.Timed.WaitForCompletions(1));
    EXPECT_EQ(StoredSyncStatus(), "Data Synced");
    EXPECT_EQ(Count(Endpoint::GetOrders), 0);
    EXPECT_FALSE(StoredLastSync());

    // The upload is the last phase. Once it has finished nothing is left to cancel, so the run
    // counts as complete and exits with 0, not 1.
    EXPECT_EQ(cancelAt(Endpoint::SubmitTickets), 0);
    EXPECT_EQ(StoredSyncStatus(), "Sync Complete!");
    EXPECT_EQ(StoredStatusOf(ticket), RemoteTicketStatus::Submitted);
}

TEST_F(SyncRun, CancellationEndsARunThatHangsAndOneThatWaits)
{
    Server.Hold(Endpoint::GetOrders);
    SyncProcess hanging;
    ASSERT_TRUE(Reaches(Endpoint::GetOrders));
    SyncProcess waiting;
    ASSERT_TRUE(Eventually([&] { return waiting.Output().contains("Waiting"); }));

    // The waiting run is cancelled first. If the hanging one ended before it, the waiting run
    // would get its turn and ask for data, and the count below would be 2.
    waiting.Signal(SIGTERM);
    EXPECT_EQ(waiting.Wait(), 1);
    // The endpoint is not released, so the run has to give up on a request that gets no answer.
    hanging.Signal(SIGTERM);
    EXPECT_EQ(hanging.Wait(), 1);

    EXPECT_EQ(Count(Endpoint::GetData), 1);
    EXPECT_FALSE(StoredLastSync());
}

TEST_F(SyncRun, AnOutdatedDatabaseIsCompletedAndADamagedOneIsKept)
{
    // One table with two columns. The run must add the missing columns and tables and still
    // succeed.
    Database(Schema::DatabasePath()).Execute("CREATE TABLE Company (ServerId integer primary key, Name varchar)");
    EXPECT_EQ(RunSync(), 0);

    const QByteArray damage = QByteArray("not a database ").repeated(500);
    // One file is damaged at a time and then restored, so the second failure comes from the
    // settings alone. The damaged bytes must stay as they are: a run may not replace the file with
    // a new one.
    for (const QString& path : {Schema::DatabasePath(), LocalFolder::FilePath("settings.db")}) {
        const QByteArray sound = ReadFile(path);
        WriteFile(path, damage);
        EXPECT_EQ(RunSync(), 1);
        EXPECT_TRUE(ReadFile(path) == damage);
        WriteFile(path, sound);
    }
    EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: "));
}

TEST_F(SyncRun, TheApplicationAndARunStartedTogetherBothCompleteAnOutdatedDatabase)
{
    const QString application = QCoreApplication::applicationDirPath() + "/velq";
    // Which program gets to the database first depends on timing, so the meeting is tried twelve
    // times.
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        {
            // A column missing from every table gives the two programs many chances to meet.
            Database outdated(Schema::DatabasePath());
            Schema::Create(outdated);
            for (const TableMap* table : Schema::Tables())
                outdated.Execute("ALTER TABLE \"" + table->Name + "\" DROP COLUMN \"" + table->Columns.back().Name +
                                 '"');
        }
        QProcess window;
        window.setProcessChannelMode(QProcess::MergedChannels);
        window.start(application);
        SyncProcess run;

        EXPECT_EQ(run.Wait(), 0) << run.Output().toStdString();
        QString shown;
        // Stops at either message, so that a failed start-up is reported at once and not after the
        // full wait.
        EXPECT_TRUE(Eventually([&] {
            shown += QString::fromUtf8(window.readAll());
            return shown.contains("Setup DB Complete") || shown.contains("Start-up Failed");
        }));
        EXPECT_THAT(shown, Not(HasText("Start-up Failed")));
        window.terminate();
        window.waitForFinished();
    }
}

} // namespace
} // namespace Velq::Testing
