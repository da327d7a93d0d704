/*
 * Runs whole operations of RemoteDataService against a scripted local server and a real database.
 * A test queues answers in the order the requests will come, starts an operation through Run, and
 * then checks the outcome text, the progress reports, the requests sent and the rows left behind.
 * An answer too few or too many shifts the later ones, so the queue has to match the expected
 * requests one for one. A null outcome, a failure text and a deferred failure are three different
 * results.
 */
#include "SyncStore.h"
#include "platform/ConfigKeys.h"
#include "platform/LocalFolder.h"
#include "platform/SettingsContainer.h"
#include "platform/Sqlite.h"
#include "support/ScriptedServer.h"
#include "sync/RemoteDataService.h"
#include "sync/protocol/Json.h"

#include <QScopedValueRollback>

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RemoteTicketStatus;

// The characters +, &, / and = have to be percent-encoded in a query but stay as they are in a
// JSON body; both forms are checked below.
const QString Token = "to+k&en/=";
const DateTimeOffset LastSync(DateTime(2024, 3, 5, 8, 30), std::chrono::hours(-6));

class Phase : public SyncStore
{
protected:
    Phase()
    {
        qputenv("VELQ_PROD_URL", server.Url().toUtf8());
        qputenv("VELQ_ALT_URL", server.Url().toUtf8() + "dev/");
        // A request without a queued answer gets a 404, so a test provokes a failing transfer by
        // queueing nothing.
        server.Script = [this](const auto&) {
            return _responses.isEmpty() ? ScriptedServer::Response("", 404) : _responses.takeFirst();
        };
    }

    // The variables belong to the process and would otherwise outlast the fixture, pointing at a
    // server that is gone.
    ~Phase() override
    {
        qunsetenv("VELQ_PROD_URL");
        qunsetenv("VELQ_ALT_URL");
    }

    /// Adds the answer to the next request that has none yet.
    void Answer(const QByteArray& body, int status = 200) { _responses.append(ScriptedServer::Response(body, status)); }

    void Acknowledge(const FieldTicket& ticket, int serverId)
    {
        Answer(ToJson(TicketUploadResponseModel{true, {{ticket.LocalId, serverId}}}));
    }

    static QByteArray Page(int firstId, int count)
    {
        std::vector<FieldTicketDTO> page;
        for (int id = firstId; id < firstId + count; ++id)
            page.push_back(Keyed(id, FieldTicketDTO{.Status = Approved}));
        return ToJson(page);
    }

    /// Runs one operation to its end and yields what it completed with.
    template <class Operation, class... Arguments>
    Text Run(Operation operation, Arguments... arguments)
    {
        // Reports and requests start afresh with each run, so their indexes count from this
        // operation. Queued answers are kept.
        reports.clear();
        server.Requests.clear();
        std::vector<Text> outcomes;
        const auto driver = New<RemoteDataService>();
        QObject::connect(driver.get(), &RemoteDataService::OnProgressUpdate, [this](const RemoteDataProgress& report) {
            reports.append(report.Message + QString(" @%1").arg(report.CurrentStep));
        });
        QObject::connect(driver.get(), &RemoteDataService::OnComplete,
                         [&](const Text& step) { outcomes.push_back(step); });
        // The outcome arrives by signal, so Settle has to come before anything is read. The driver
        // lives only until the return, which is why its deferred failure is copied into the
        // fixture.
        std::invoke(operation, *driver, arguments...);
        Settle();
        deferredFailure = driver->DeferredFailure();
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    Text LoadData() { return Run(&RemoteDataService::LoadData, LastSync, Token); }
    Text LoadOrders() { return Run(&RemoteDataService::LoadOrders, LastSync, Token); }
    Text LoadTickets() { return Run(&RemoteDataService::LoadTickets, LastSync, Token); }
    Text SubmitTickets() { return Run(&RemoteDataService::SubmitTickets, Token); }

    // The row's ticket id is 70 + id, so the file queued with id 9 must be sent with ticket=79.
    void Queue(int id, const QString& name)
    {
        WriteFile(LocalFolder::FilePath(name), "content");
        db.Insert(FileStagingModel{id, name, "SignatureUpload", 70 + id});
    }

    CapturedLog log;
    ScriptedServer server;
    QStringList reports;
    QString deferredFailure;

private:
    QByteArrayList _responses;
};

TEST_F(Phase, LoadsReferenceDataThenOrdersFromTheChosenServer)
{
    // Company 2 arrives in the same answer that calls it a duplicate of 1, and it must not be left
    // in the store.
    Answer(R"({"MergedRecords":[{"Original":1,"Duplicate":2}],"Companies":[{"ServerId":1},{"ServerId":2}]})");
    EXPECT_EQ(LoadData(), "Download Data Complete!");
    EXPECT_THAT(reports, ElementsAre("Loading Data @10", "Processing Data @60", "Data Synced @100"));
    EXPECT_EQ(server.Requests.at(0).Target, "/apisync/getdata");
    EXPECT_EQ(server.Requests.at(0).Body, R"({"Page":0,"Token":"to+k&en/=","LastSync":"2024-03-05T14:30:00Z"})");
    EXPECT_EQ(Only<Company>().ServerId, 1);

    SettingsContainer().Set(ConfigKeys::ProdServerKey, false);
    Answer(R"([{"ServerId":3,"Status":1}])");
    EXPECT_EQ(LoadOrders(), "Download Orders Complete!");
    EXPECT_THAT(reports, ElementsAre("Loading Job Orders @10", "Processing Job Orders @60", "Job Orders Synced @100"));
    EXPECT_EQ(server.Requests.at(0).Target, "/dev/apisync/getorders");
    EXPECT_EQ(Only<JobOrder>().ServerId, 3);
}

TEST_F(Phase, TellsARefusalFromAnEmptyAnswer)
{
    // Valid being false is not enough for a refusal: with an empty Tools list the answer still
    // counts as data, with null it is refused. A bare null completes like an answer with nothing
    // new.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "Download Data Complete!"},
        {R"({"Valid":true})", "Download Data Complete!"},
        {R"({"Valid":false,"Tools":[]})", "Download Data Complete!"},
        {R"({"Valid":false,"Tools":null})", "refused"},
        {"<html>", "cannot be read"},
    };
    for (const auto& [answer, outcome] : cases) {
        Answer(answer);
        EXPECT_THAT(LoadData().OrEmpty(), HasText(outcome)) << answer;
    }
}

TEST_F(Phase, ADownloadFailsWithoutAReasonOnTheWireAndWithOneInTheStore)
{
    EXPECT_EQ(LoadData(), Text());
    EXPECT_EQ(LoadOrders(), Text());
    EXPECT_EQ(LoadTickets(), Text());

    // The test's own transaction holds the lock until LoadOrders returns, so waiting cannot help.
    // The short timeout keeps the test quick, and the rollback restores it for later tests.
    const QScopedValueRollback patience(Sqlite::BusyTimeout, std::chrono::milliseconds(10));
    Answer(R"([{"ServerId":3,"Status":1}])");
    db.InTransaction([&] { EXPECT_THAT(LoadOrders().OrEmpty(), HasText("locked")); });
}

TEST_F(Phase, AsksForTicketsUntilAPageIsNotFull)
{
    // A page of 100 is full and leads to another request; the 99 of the second end the download.
    // Pages count from 0 in the request and from 1 in the processing report.
    Answer(Page(1, 100));
    Answer(Page(101, 99));

    EXPECT_EQ(LoadTickets(), "Download Tickets Complete!");

    EXPECT_THAT(reports, ElementsAre("Loading Ticket Batch 0 @10", "Processing Field Tickets Batch 1 @12",
                                     "Loading Ticket Batch 1 @14", "Processing Field Tickets Batch 2 @16",
                                     "Field Tickets Synced @100"));
    EXPECT_EQ(FromJson<DataLookupRequestModel>(server.Requests.at(1).Body)->Page, 1);
    EXPECT_EQ(db.Table<FieldTicket>().Count(), 199);
    EXPECT_EQ(deferredFailure, "");
}

TEST_F(Phase, ABadTicketPageEndsTheDownloadAndDefersItsFailure)
{
    // The second page fails in three ways: cut off by 9 bytes, refused by the trigger at its first
    // ticket, or equal to the first page. In each case the 100 tickets of the first page stay, no
    // third page is requested, and the outcome still reads as complete, with the reason kept in
    // DeferredFailure.
    RefuseWrites("INSERT ON FieldTicket", "NEW.ServerId = 101");
    const std::pair<QByteArray, const char*> cases[] = {
        {Page(101, 100).chopped(9), "cannot be read"}, {Page(101, 100), "refused"}, {Page(1, 100), "same page"}};
    for (const auto& [secondPage, reason] : cases) {
        Answer(Page(1, 100));
        Answer(secondPage);

        EXPECT_EQ(LoadTickets(), "Download Tickets Complete!");

        EXPECT_THAT(deferredFailure, HasText(reason));
        EXPECT_EQ(server.Requests.size(), 2);
        EXPECT_EQ(db.Table<FieldTicket>().Count(), 100);
    }
}

TEST_F(Phase, UploadsEachTicketThenItsDocument)
{
    WriteFile(LocalFolder::FilePath("a.pdf"), "content");
    const FieldTicket first = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "a.pdf"});
    const KPIEntry entry = Save(KPIEntry{.FieldTicketId = first.LocalId});
    // The answers are queued in upload order: three receipts, then the reply to the document. The
    // document can only follow its ticket because its address needs the server id from the
    // receipt, here 7.
    Answer(ToJson(TicketUploadResponseModel{true, {{first.LocalId, 7}}, {{entry.LocalId, 3}}}));
    Acknowledge(Save(FieldTicket{.Status = Pending}), 8);
    Acknowledge(Save(FieldTicket{.Status = Pending}), 9);
    Answer("OK");

    EXPECT_EQ(SubmitTickets(), "Upload Tickets Complete!");

    // The tickets share the first 50 steps in whole numbers: 50 * 1 / 3 = 16, 50 * 2 / 3 = 33, and
    // 50 for the last.
    EXPECT_THAT(reports,
                ElementsAre("Uploading Field Tickets @10", "Uploading Ticket 1 of 3 @16", "Updating Ticket 1 of 3 @16",
                            "Uploading Ticket 2 of 3 @33", "Updating Ticket 2 of 3 @33", "Uploading Ticket 3 of 3 @50",
                            "Updating Ticket 3 of 3 @50", "Uploading File @65", "Processing File @70",
                            "Field Tickets Submitted @100"));
    const auto request = FromJson<TicketUploadRequestModel>(server.Requests.at(0).Body).value();
    EXPECT_EQ(request.Token, Token);
    ASSERT_EQ(request.FieldTickets.size(), 1);
    EXPECT_EQ(request.KpiEntries[0].LocalId, entry.LocalId);
    EXPECT_THAT(server.Requests.at(1).Body.toStdString(), testing::EndsWith(R"("KpiEntries":[]})"));
    EXPECT_EQ(server.Requests.at(3).Target,
              "/apisync/submitfile?ticket=7&token=to%2Bk%26en%2F%3D&type=SignatureUpload");
    EXPECT_EQ(Only<KPIEntry>().ServerId, 3);

    // The receipts have moved the tickets out of Pending, so a second run finds nothing and sends
    // no request.
    EXPECT_EQ(SubmitTickets(), "Upload Tickets Complete!");
    EXPECT_THAT(reports, ElementsAre("Uploading Field Tickets @10", "No Field Tickets To Submit @40",
                                     "Field Tickets Submitted @100"));
    EXPECT_THAT(server.Requests, IsEmpty());
}

TEST_F(Phase, ATicketThatDoesNotGoHoldsUpNothingButFailsThePhase)
{
    const FieldTicket stuck = Save(FieldTicket{.TicketNumber = "12-10001", .Status = Pending});
    const auto receipt = [&](bool valid, Guid id, int serverId) {
        return ToJson(TicketUploadResponseModel{valid, {{id, serverId}}});
    };
    // A receipt counts when the status is good, Valid is true and the ticket's own LocalId comes
    // with a server id other than 0. Each of the first four answers breaks one of these; the rest
    // hold no receipt at all.
    const std::pair<QByteArray, int> answers[] = {{receipt(true, stuck.LocalId, 7), 500},
                                                  {receipt(false, stuck.LocalId, 7), 200},
                                                  {receipt(true, stuck.LocalId, 0), 200},
                                                  {receipt(true, NewGuid(), 7), 200},
                                                  {R"({"Valid":true})", 200},
                                                  {"", 200},
                                                  {"<html>", 200}};
    // The stuck ticket stays Pending through all rounds and is uploaded first each time, followed
    // by the new ticket and the queued file. An empty body is a failure for a ticket but an
    // acceptance for a file.
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.toStdString());
        const FieldTicket other = Save(FieldTicket{.Status = Pending});
        Queue(1, "a.pdf");
        Answer(body, status);
        Acknowledge(other, 8);
        Answer("");

        EXPECT_THAT(SubmitTickets().OrEmpty(), HasText("Ticket 12-10001 was not submitted"));

        // Index 2 follows the opening report and the upload report of ticket 1. With two tickets
        // the step is 50 * 1 / 2 = 25.
        EXPECT_EQ(reports.value(2), (status == 200 ? "Updating " : "UPLOAD FAILED: ") + QString("Ticket 1 of 2 @25"));
        EXPECT_EQ(Differences(*db.Find<FieldTicket>(stuck.LocalId), stuck), "");
        EXPECT_EQ(db.Find<FieldTicket>(other.LocalId)->Status, Submitted);
        EXPECT_THAT(All<FileStagingModel>(), IsEmpty());
    }
}

TEST_F(Phase, AnAcknowledgementKeepsWhatWasSavedDuringTheUpload)
{
    FieldTicket ticket = Save(FieldTicket{.Status = Pending});
    Acknowledge(ticket, 7);
    // The script saves a change while the request is under way and then answers as before. The
    // acknowledgement may write ServerId and Status alone; writing back the ticket as it was read
    // for the upload would lose the new address.
    server.Script = [&, answer = server.Script](const ScriptedServer::Request& request) {
        ticket.CustomerEmail = "saved@meanwhile.example";
        db.Update(ticket);
        return answer(request);
    };

    EXPECT_EQ(SubmitTickets(), "Upload Tickets Complete!");

    EXPECT_EQ(Differences(Only<FieldTicket>(), ticket), "ServerId Status");
}

TEST_F(Phase, ATicketTakenBackWhileAnotherUploadsIsNotSent)
{
    const FieldTicket first = Save(FieldTicket{.Status = Pending});
    FieldTicket second = Save(FieldTicket{.Status = Pending});
    // The second ticket leaves Pending while the first is being sent, so its status has to be
    // looked at again right before its turn.
    server.Script = [&](const auto&) {
        second.Status = CorrectionRequired;
        db.Update(second);
        return ScriptedServer::Response(ToJson(TicketUploadResponseModel{true, {{first.LocalId, 7}}}), 200);
    };
    EXPECT_EQ(SubmitTickets(), "Upload Tickets Complete!");
    EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(Phase, TriesEachFileOnceAndKeepsThoseThatDidNotArrive)
{
    // Files 1, 2 and 4 fail: an error status, an explicit refusal, and a web page such as a
    // hotspot's login, recognised despite the mark and comment before it. An empty object, plain
    // OK and Valid true are accepted. The outcome quotes the first failure and counts the other
    // two.
    const std::pair<const char*, int> answers[] = {{"", 500},   {R"({"Valid":false})", 200},
                                                   {"{}", 200}, {"\uFEFF<!-- x --><html><title>Hotspot</title>", 200},
                                                   {"OK", 200}, {R"({"Valid":true})", 200}};
    for (int id = 1; const auto& [body, status] : answers) {
        Queue(id++, "a.pdf");
        Answer(body, status);
    }

    EXPECT_EQ(SubmitTickets(), "A signed document was not submitted: The upload failed. (and 2 more)");

    EXPECT_EQ(server.Requests.size(), std::size(answers));
    EXPECT_THAT(Each<FileStagingModel>(&FileStagingModel::Id), ElementsAre(1, 2, 4));
    EXPECT_THAT(log.Content(), testing::Not(HasText("to%2Bk")));
}

TEST_F(Phase, DropsFilesThatAreGoneOrOutsideTheFolderAndFailsOnce)
{
    // The five rows name a missing file, a relative and an absolute path out of the folder, a link
    // that leads out of it, and no path. None may be sent, which leaves one request, for file 9.
    // Their rows are dropped as well, so the failure is told once and the next run succeeds.
    const QString outside = QDir::cleanPath(LocalFolder::Path() + "/../private.txt");
    WriteFile(outside, "private");
    ASSERT_TRUE(QFile::link(outside, LocalFolder::FilePath("link.pdf")));
    for (int id = 1; const Text& path : std::vector<Text>{"gone.pdf", "../private.txt", outside, "link.pdf", nullptr})
        db.Insert(FileStagingModel{id++, path});
    Queue(9, "a.pdf");
    Answer("");

    EXPECT_THAT(SubmitTickets().OrEmpty(), HasText("no longer exists. (and 4 more)"));

    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_TRUE(server.Requests[0].Target.contains("ticket=79"));
    EXPECT_THAT(log.Content(), HasText("../private.txt"));
    EXPECT_EQ(SubmitTickets(), "Upload Tickets Complete!");
}

TEST_F(Phase, AsksTheServerToEmailATicket)
{
    const Guid id = Save(FieldTicket()).LocalId;
    const auto submit = [&](Guid ticket) {
        return Run(&RemoteDataService::SubmitSignature, Token, ticket, QString("ann@lee.example"));
    };

    EXPECT_EQ(submit(NewGuid()), "No Ticket Found");
    // Nothing is queued, so the 404 gives a null outcome. The answers in the loop do arrive but
    // confirm nothing, and these give Upload Failed!.
    EXPECT_EQ(submit(id), Text());
    for (const char* answer : {R"({"Valid":false})", "null", "<html>"}) {
        Answer(answer);
        EXPECT_EQ(submit(id), "Upload Failed!") << answer;
    }
    Answer(R"({"Valid":true})");
    EXPECT_EQ(submit(id), "Success");

    EXPECT_EQ(server.Requests.at(0).Target, "/apisync/sendemail");
    const auto request = FromJson<TicketEmailRequestModel>(server.Requests[0].Body).value();
    EXPECT_EQ(request.Recipient, "ann@lee.example");
    EXPECT_EQ(request.FieldTicket.value().LocalId, id);
}

} // namespace
} // namespace Velq
