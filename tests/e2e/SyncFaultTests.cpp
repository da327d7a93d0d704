/*
 * Disturbs whole sync runs and checks that the next good run repairs the damage. The parameterised
 * tests take one endpoint at a time, spoil a run there by a fault, a refused connection or a kill,
 * and compare the final contents of both sides with those of an undisturbed history. The other
 * tests have the server claim too much, or fill the disk under a run. Holding an endpoint is what
 * pins a run to a known point while the test acts.
 */
#include "SyncRig.h"
#include "model/Entities.h"
#include "platform/LocalFolder.h"
#include "store/Schema.h"
#include "sync/protocol/Json.h"

#include <QDir>

#include <csignal>

#include <sys/mount.h>

using namespace testing;
using namespace Velq::Practice;

namespace Velq::Testing {
namespace {

struct Stage
{
    // Becomes the end of the test's name, so it must be unique among the stages and made of
    // letters, digits and underscores.
    const char* Name;
    Endpoint At;
    /// What the run logs when the answer has come.
    const char* Answered;
    /// The endpoint that is asked just before it.
    std::optional<Endpoint> Previous;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Stage.
void PrintTo(const Stage& stage, std::ostream* out)
{
    *out << stage.Name;
}

/// Whatever befalls a run at one endpoint, the next good run must bring both sides to where they would be without it.
class DisturbedSync : public TestWithParam<Stage>
{
protected:
    // The reference goes through the same steps as a disturbed history, with a disturbance that
    // does nothing, so that the disturbance is what differs between the two.
    void SetUp() override
    {
        _undisturbed = OutcomeOf("undisturbed", [](SyncRig&) {});
    }

    void ExpectRecoveryFrom(const QString& name, const std::function<void(SyncRig&)>& disturbedRun)
    {
        SCOPED_TRACE(name.toStdString());
        QStringList extra = OutcomeOf(name, disturbedRun);
        QStringList missing = _undisturbed;
        // Each line of the reference strikes out at most one equal line, so duplicates count. With
        // a reference of a, b and an outcome of a, a, b, one a stays in extra and fails the test.
        missing.removeIf([&](const QString& line) { return extra.removeOne(line); });
        EXPECT_TRUE(missing.isEmpty() && extra.isEmpty()) << "Missing:\n"
                                                          << missing.mid(0, 5).join('\n').toStdString() << "\nExtra:\n"
                                                          << extra.mid(0, 5).join('\n').toStdString();
    }

    // The date has to stay unset: a later run asks for changes since that date, and would pass
    // over what this one failed to store.
    static void ExpectFailedRun()
    {
        EXPECT_EQ(RunSync(), 1);
        EXPECT_THAT(StoredSyncStatus(), HasText("Sync Failed: "));
        EXPECT_FALSE(StoredLastSync());
    }

private:
    // Gives each history a folder of its own, named after it, so names must differ within a test.
    // The variable is declared before the rig and therefore outlives it, since the rig's
    // destructor still reads the status and the log from that folder.
    QStringList OutcomeOf(const QString& name, const std::function<void(SyncRig&)>& disturbedRun)
    {
        const ScopedVariable folder("VELQ_DATA_DIR", LocalFolder::FilePath(name));
        SyncRig rig(_company);
        const Guid ticket = rig.AddPendingTicket(1);
        disturbedRun(rig);

        rig.Server.ClearFaults();
        EXPECT_EQ(RunSync(), 0);
        EXPECT_EQ(rig.StoredStatusOf(ticket), RemoteTicketStatus::Submitted);
        EXPECT_THAT(rig.Server.Office().Files(), SizeIs(1));
        // An uploaded ticket comes back with its rows' ids one run later, which may have been the good run or be this.
        EXPECT_EQ(RunSync(), 0);
        // The practice server knows a ticket by either id; a real one may know it only by its own.
        EXPECT_EQ(rig.Server.Office().TicketsReceivedAsNew(), 1);
        return rig.Contents();
    }

    // Copied into each rig, so that the histories start from the same company.
    const CompanyData _company = SampleCompany();
    QStringList _undisturbed;
};

TEST_P(DisturbedSync, ARequestThatDoesNotGetThrough)
{
    const Endpoint at = GetParam().At;
    const std::optional<Endpoint> previous = GetParam().Previous;
    for (const Fault fault : {Fault::DroppedConnection, Fault::ServerError, Fault::CaptivePortal, Fault::Refusal}) {
        ExpectRecoveryFrom(QString("fault %1").arg(int(fault)), [&](SyncRig& rig) {
            rig.Server.Fail(at, fault);
            ExpectFailedRun();
        });
    }

    ExpectRecoveryFrom("refused connection", [&](SyncRig& rig) {
        // Ends the connection below when the disturbed run is over. Otherwise the good runs that
        // follow would make the server stop listening again.
        const QObject whileDisturbed;
        QObject::connect(&rig.Server, &PracticeServer::RequestReceived, &whileDisturbed, [&](Endpoint endpoint) {
            // An empty optional equals no endpoint, so for the first stage nothing happens here
            // and the server stops listening before the run begins.
            if (endpoint == previous)
                rig.Server.StopListening();
        });
        if (!previous)
            rig.Server.StopListening();
        ExpectFailedRun();
        EXPECT_EQ(rig.Count(at), 0);
    });
}

// A spoilt answer to SubmitTickets can leave the ticket pending here although the server has it.
// The next run then sends it again, and OutcomeOf expects that the server still counts one new
// ticket.
TEST_P(DisturbedSync, ASpoiltAnswer)
{
    const Endpoint at = GetParam().At;
    for (const Fault fault : {Fault::LostAnswer, Fault::CutOffJson, Fault::WrongTypes, Fault::DeepNesting}) {
        ExpectRecoveryFrom(QString("fault %1").arg(int(fault)), [&](SyncRig& rig) {
            rig.Server.Fail(at, fault);
            // The server has the file, and any answer but a plain no says so.
            if (at == Endpoint::SubmitFile && fault != Fault::LostAnswer)
                EXPECT_EQ(RunSync(), 0);
            else
                ExpectFailedRun();
        });
    }
}

TEST_P(DisturbedSync, AKilledHost)
{
    const Endpoint at = GetParam().At;
    const auto kill = [&](SyncRig& rig, SyncProcess& run) {
        run.Signal(SIGKILL);
        EXPECT_EQ(run.Wait(), -1);
        EXPECT_NE(StoredSyncStatus(), "Sync Complete!");
        EXPECT_FALSE(StoredLastSync());
        // The server must have noticed that the client is gone before the endpoint is released, so
        // that nothing of the dead run is left when the next one asks.
        ASSERT_TRUE(Eventually([&] { return rig.Server.Held(at) == 0; }));
        rig.Server.Release(at);
    };

    // Hold stops the request before the server acts on it, HoldAnswers stops the answer after it
    // has acted. The two kills thus leave the server without and with the effect of the request.
    for (const auto hold : {&PracticeServer::Hold, &PracticeServer::HoldAnswers}) {
        ExpectRecoveryFrom(hold == &PracticeServer::Hold ? "unheard" : "unanswered", [&](SyncRig& rig) {
            (rig.Server.*hold)(at);
            SyncProcess run;
            ASSERT_TRUE(rig.Reaches(at));
            kill(rig, run);
        });
    }

    // Somewhere in the writing of what came back. Held at the last request, the run cannot be over by then.
    if (at == Endpoint::SubmitFile)
        return;
    ExpectRecoveryFrom("writing", [&](SyncRig& rig) {
        rig.Server.Hold(Endpoint::SubmitFile);
        SyncProcess run;
        ASSERT_TRUE(Eventually([&] { return run.Output().contains(GetParam().Answered); }));
        kill(rig, run);
        // The run may have got as far as SubmitFile before it was killed. The kill helper waits
        // for and releases the stage's own endpoint, so this one needs the same treatment.
        ASSERT_TRUE(Eventually([&] { return rig.Server.Held(Endpoint::SubmitFile) == 0; }));
        rig.Server.Release(Endpoint::SubmitFile);
    });
}

// Listed in the order in which a run asks, each naming the one before it as Previous. If that
// order changes, Previous must follow, or the refused connection strikes at the wrong request.
INSTANTIATE_TEST_SUITE_P(
    At, DisturbedSync,
    Values(Stage{"GetData", Endpoint::GetData, "Processing Data"},
           Stage{"GetOrders", Endpoint::GetOrders, "Processing Job Orders", Endpoint::GetData},
           Stage{"GetTickets", Endpoint::GetTickets, "Processing Field Tickets", Endpoint::GetOrders},
           Stage{"SubmitTickets", Endpoint::SubmitTickets, "Updating Ticket", Endpoint::GetTickets},
           Stage{"SubmitFile", Endpoint::SubmitFile, "Processing File", Endpoint::SubmitTickets}),
    PrintToStringParamName());

/// A server that does its work, and then says more than it did.
class MisleadingServer : public Test, public SyncRig
{
protected:
    Ref<KPIEntry> QuestionnaireOf(Guid ticketId)
    {
        return Local.Table<KPIEntry>().SingleOrDefault(Col(&KPIEntry::FieldTicketId) == ticketId);
    }

    Database Local{Schema::DatabasePath()};
};

TEST_F(MisleadingServer, AnAcknowledgementOfWhatWasNotSentIsIgnored)
{
    const Guid first = AddPendingTicket(1);
    const Guid second = AddPendingTicket(2);
    const Guid secondQuestionnaire = QuestionnaireOf(second)->LocalId;
    // Tickets go up one to a request, so the first answer covers the first ticket alone. The added
    // entries claim the second as well. A client that believed them would store 9001, send one
    // request instead of two and leave the second ticket behind.
    Server.Rewrite(Endpoint::SubmitTickets,
                   [&](Answer& answer) {
                       auto receipt = FromJson<TicketUploadResponseModel>(answer.Body).value();
                       receipt.FieldTickets.Add({second, 9001});
                       receipt.KpiEntries.Add({secondQuestionnaire, 9002});
                       answer.Body = ToJson(receipt);
                   },
                   {.Times = 1});

    EXPECT_EQ(RunSync(), 0);

    const FieldTicketDTO* received = Server.Office().FindTicket(second);
    ASSERT_TRUE(received) << "The second ticket never went";
    EXPECT_EQ(Count(Endpoint::SubmitTickets), 2);
    EXPECT_EQ(Local.Find<FieldTicket>(second)->ServerId, received->ServerId);
    EXPECT_NE(QuestionnaireOf(second)->ServerId, 9002);
    EXPECT_EQ(StoredStatusOf(first), RemoteTicketStatus::Submitted);
    EXPECT_EQ(StoredStatusOf(second), RemoteTicketStatus::Submitted);
    EXPECT_THAT(Server.Office().Files(), SizeIs(2));
    EXPECT_THAT(Local.Table<FileStagingModel>().ToList(), IsEmpty());
    EXPECT_THAT(QString(ReadFile(LocalFolder::FilePath("sync-log.txt"))), HasText("not in the request"));
}

TEST_F(MisleadingServer, ATicketThatComesDownPendingIsOnTheServerAndNotSentAgain)
{
    // One that the server holds with the status that it was sent, and one that another device has sent.
    const Guid sent = AddPendingTicket(1);
    ASSERT_EQ(RunSync(), 0);
    Server.Office().ChangeTicket(Server.Office().FindTicket(sent)->ServerId,
                                 [](FieldTicketDTO& ticket) { ticket.Status = RemoteTicketStatus::Pending; });
    FieldTicketDTO elsewhere;
    elsewhere.LocalId = QUuid::createUuid();
    elsewhere.TicketNumber = "18-20001";
    elsewhere.Status = RemoteTicketStatus::Pending;
    const int fromElsewhere = Server.Office().AddTicket(elsewhere);

    for (int run = 0; run < 3; ++run)
        ASSERT_EQ(RunSync(), 0);

    // The one upload is that of the first run. The three runs since then gave a ticket wrongly
    // stored as pending several chances to be sent.
    EXPECT_EQ(Count(Endpoint::SubmitTickets), 1);
    EXPECT_EQ(StoredStatusOf(sent), RemoteTicketStatus::Submitted);
    const auto other = Local.Table<FieldTicket>().SingleOrDefault(Col(&FieldTicket::ServerId) == fromElsewhere);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Status, RemoteTicketStatus::Submitted);
}

/// A local folder on a file system of its own, which the test fills up.
class FullDisk : public Test
{
protected:
    // Mounting needs privileges that the test may not have, in which case it is skipped. The 6 MiB
    // must hold the databases and the log, yet be filled quickly.
    void SetUp() override
    {
        QDir().mkpath(LocalFolder::Path());
        if (mount("tmpfs", LocalFolder::Path().toUtf8(), "tmpfs", 0, "size=6m,mode=0700") != 0)
            GTEST_SKIP() << "A file system of its own cannot be mounted here: " << std::strerror(errno);
        _mounted = true;
    }

    void TearDown() override
    {
        if (_mounted)
            umount2(LocalFolder::Path().toUtf8(), MNT_DETACH);
    }

    // Writes until a block no longer fits. The flush matters because QFile buffers, and a write
    // into the buffer succeeds on a full disk. This needs the small mount from SetUp, or it would
    // go on to fill the real disk.
    static void Fill()
    {
        QFile filler(FillerPath());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    static void MakeRoom() { QFile::remove(FillerPath()); }

private:
    static QString FillerPath() { return LocalFolder::FilePath("filler"); }

    // TearDown also runs after a skipped SetUp, and must not unmount what was not mounted.
    bool _mounted = false;
};

TEST_F(FullDisk, TheRunFailsClearlyLosesNothingAndTheTicketGoesOnceThereIsRoom)
{
    SyncRig rig;
    const Guid ticket = rig.AddPendingTicket(1);
    // Keeps the run waiting for its tickets while the disk fills, so that the lack of room strikes
    // in the middle of a run that started well.
    rig.Server.Hold(Endpoint::GetTickets);
    SyncProcess run;
    ASSERT_TRUE(rig.Reaches(Endpoint::GetTickets));
    Fill();
    rig.Server.Release(Endpoint::GetTickets);
    ASSERT_TRUE(Eventually([&] { return run.Output().contains("as soon as there is room"); }))
        << run.Output().toStdString();
    // Room is made before waiting for the end, because the run has announced that it goes on once
    // there is some. The failure must still be reported and stored.
    MakeRoom();
    EXPECT_EQ(run.Wait(), 1);

    EXPECT_THAT(StoredSyncStatus(), AllOf(HasText("Sync Failed: "), HasText("The disk is full.")));
    EXPECT_FALSE(StoredLastSync());
    Database local(Schema::DatabasePath());
    // SQLite answers with the single row "ok" when it finds no damage.
    EXPECT_EQ(Storage<Text>::Read(local.QueryColumn("PRAGMA integrity_check").at(0)), "ok");
    EXPECT_EQ(rig.StoredStatusOf(ticket), RemoteTicketStatus::Pending);

    EXPECT_EQ(RunSync(), 0);
    EXPECT_EQ(rig.StoredStatusOf(ticket), RemoteTicketStatus::Submitted);
    EXPECT_EQ(rig.Server.Office().TicketsReceivedAsNew(), 1);
    EXPECT_THAT(rig.Server.Office().Files(), SizeIs(1));
}

} // namespace
} // namespace Velq::Testing
