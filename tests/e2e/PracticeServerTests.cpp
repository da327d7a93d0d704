/*
 * Tests the practice server first as a program of its own, reached over HTTP with what it prints,
 * and then as Office objects called directly in this process. The Office tests replay a client's
 * sign-ins, uploads and downloads and compare the ids, files and pages that come back. A second
 * Office built on the folder of the first stands for a restart.
 */
#include "SyncRig.h"
#include "platform/LocalFolder.h"
#include "practice/Records.h"
#include "sync/WebApiService.h"
#include "sync/protocol/ApiStrings.h"
#include "sync/protocol/Json.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace testing;
using namespace Velq::Practice;

namespace Velq::Testing {
namespace {

LoginRequestModel SignIn(const char* installation)
{
    return {ApiStrings::ClientSyncToken(), installation, Account().UserName, Account().Password};
}

TEST(PracticeServer, TheProgramPrintsASignInThatWorksAndNoOtherDoes)
{
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/velq-practice-server", {"--port", "0"});
    QString banner;
    QRegularExpressionMatch printed;
    // The output may come in pieces, so the whole of it is matched again after each read. The
    // newline that ends the pattern keeps a half-printed password from matching.
    ASSERT_TRUE(Eventually([&] {
        banner += program.readAll();
        printed = QRegularExpression(R"(at (\S+)\s+User name: (\S+)\s+Password: +(\S+)\n)").match(banner);
        return printed.hasMatch();
    }));
    const auto signIn = [&](const QString& password) {
        const LoginRequestModel request{ApiStrings::ClientSyncToken(), "laptop", printed.captured(2), password};
        const auto answer =
            Await(WebApiService::PostAsync(printed.captured(1) + ApiStrings::LoginUrl, ToJson(request)));
        return FromJson<LoginResponseModel>(answer.value()).value();
    };

    EXPECT_EQ(signIn(printed.captured(3)).LoginToken, Account().Token);
    EXPECT_FALSE(signIn("guess").Success);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(PracticeServer, RemembersUploadsAcrossRestartsAndKnowsATicketAgain)
{
    const QString folder = LocalFolder::FilePath("server");
    const QString token = Account().Token;
    FieldTicketDTO ticket{{NewGuid()}};
    ticket.LineItems = {FieldTicketLineItemDTO{{NewGuid()}}};
    KPIEntryDTO kpi{{NewGuid()}};
    kpi.FieldTicketId = ticket.LocalId;
    const TicketUploadRequestModel upload{token, {ticket}, {kpi}};

    // Held in an optional because emplace destroys the old Office before it builds the next one on
    // the same folder.
    std::optional<Office> office(std::in_place, SampleCompany(), folder);
    // Takes a number first. Otherwise an Office that forgot its installations and counted afresh
    // could give "second" the same number again by chance.
    office->Login(SignIn("first"));
    const Text number = office->Login(SignIn("second")).InstallNumber;
    const int id = office->SubmitTickets(upload).FieldTickets[0].ServerId;
    const int lineId = office->FindTicket(ticket.LocalId)->LineItems[0].ServerId;
    ASSERT_TRUE(office->SubmitFile(token, {id, "SignatureUpload", "../a,b.pdf", SyncRig::Document()}).Valid);
    const std::size_t tickets = office->Tickets().size();

    office.emplace(SampleCompany(), folder);

    EXPECT_EQ(office->Login(SignIn("second")).InstallNumber, number);
    EXPECT_NE(office->Login(SignIn("third")).InstallNumber, number);
    ASSERT_THAT(office->Files(), SizeIs(1));
    EXPECT_EQ(office->Files()[0].Name, "../a,b.pdf");
    EXPECT_TRUE(office->Files()[0].Content == SyncRig::Document());
    EXPECT_EQ(office->SubmitTickets(upload).FieldTickets[0].ServerId, id);
    EXPECT_EQ(office->FindTicket(ticket.LocalId)->LineItems[0].ServerId, lineId);
    EXPECT_THAT(office->Tickets(), SizeIs(tickets));
    EXPECT_THAT(office->KpiEntries(), SizeIs(1));
    // An id given out before the restart, to the ticket or to its line, must not be given again.
    EXPECT_GT(office->AddTicket({}), std::max(id, lineId));
}

TEST(PracticeServer, PagesALargeCompanyAndSendsOnlyWhatChanged)
{
    Office office(LargeCompany(
        {.Products = 70, .CustomerPrices = 200, .Customers = 20, .Employees = 5, .Orders = 18, .Tickets = 201}));
    const QString token = office.Account.Token;

    // Pages count from 0 and hold up to 100 tickets, so 201 tickets make pages of 100, 100 and 1.
    EXPECT_THAT(*office.GetTickets({1, token}), SizeIs(100));
    ASSERT_THAT(*office.GetTickets({2, token}), SizeIs(1));
    int records = 0;
    ForEachRecord(office.Tickets().back(), [&](const SyncDataModel&) { ++records; });
    EXPECT_EQ(records, 1 + 20);
    EXPECT_FALSE(office.GetTickets({0, "stale"}));
    EXPECT_FALSE(office.GetData({0, "stale"}).Valid);

    const DateTime built = DateTime::UtcNow();
    // The clock must move past the stamps made while building, or unchanged records could count as
    // changed since then.
    ASSERT_TRUE(Eventually([&] { return DateTime::UtcNow() > built; }));
    const DataLookupRequestModel since{0, token, DateTime::UtcNow()};
    // Ticket 150 lies on page 1 of the full list but comes on page 0 below, as the date filters
    // before the pages are cut.
    office.Approve(office.Tickets()[150].ServerId);
    EXPECT_THAT(*office.GetTickets(since), SizeIs(1));
    EXPECT_THAT(*office.GetOrders(since), IsEmpty());
    EXPECT_THAT(office.GetData(since).Products, IsEmpty());
}

} // namespace
} // namespace Velq::Testing
