/*
 * Checks both directions of the JSON layer: ToJson against the exact wire text, FromJson against
 * input that is out of order, empty or broken. A document that holds nothing reads as an empty
 * optional, while one that cannot be read throws JsonError, so a caller can tell the two apart.
 * The round-trip test joins both directions to guard numbers that a detour through floating point
 * would round.
 */
#include "support/Testing.h"
#include "sync/protocol/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Velq {
namespace {

using Tickets = std::vector<FieldTicketDTO>;

TEST(Json, WritesEveryMemberInItsWireForm)
{
    // 08:30 at six hours behind UTC is 14:30 UTC, the time expected in LastSync with a Z behind
    // it.
    const DateTimeOffset lastSync(DateTime(2024, 3, 5, 8, 30), std::chrono::hours(-6));
    EXPECT_EQ(ToJson(DataLookupRequestModel{2, "a\"b\\\n\u00e9", lastSync.UtcDateTime()}),
              QByteArray(R"({"Page":2,"Token":"a\"b\\\u000aé","LastSync":"2024-03-05T14:30:00Z"})"));

    FieldTicketDTO ticket{{Guid("{AABBCCDD-0000-4000-8000-000000000001}"), 7}};
    ticket.TicketDate = DateTime(2024, 7, 3, 6) + std::chrono::milliseconds(250);
    ticket.Amount = 12;
    ticket.MaterialUsage = -0.10_m;
    ticket.City = "";
    ticket.Status = RemoteTicketStatus::Signed;
    // Edit() makes the list exist without adding a row, so Hours is written as [] while the
    // untouched Equipment is written as null.
    ticket.Hours.Edit();
    const QByteArray json = ToJson(Tickets{ticket, ticket});

    for (const char* member : {R"([{"LocalId":"aabbccdd-0000-4000-8000-000000000001","ServerId":7,)",
                               R"("TicketDate":"2024-07-03T06:00:00.25","EndDate":"0001-01-01T00:00:00",)",
                               R"("Tier1":false,"SWD":false,"Amount":12.0,"MaterialUsage":-0.1,)",
                               R"("City":"","County":null,"State":null,"Status":5,)",
                               R"("CustomerSignatureDate":null,)", R"("Equipment":null,"Hours":[]},{"LocalId")"})
        EXPECT_THAT(json.toStdString(), testing::HasSubstr(member));
    // Counting the members catches one that is dropped or added without being named in the
    // substrings above.
    EXPECT_EQ(QJsonDocument::fromJson(json).array().at(1).toObject().size(), 47);
}

TEST(Json, LosesNoDigitOfAnAmountOrADuration)
{
    // The ticks are -(2^53 + 1), which a double cannot hold: a pass through double would give
    // -9007199254740992.
    TicketUploadRequestModel sent{.FieldTickets = {{.Amount = 1234567890123456789.0123456789_m}},
                                  .KpiEntries = {{.HowLateTicks = -9'007'199'254'740'993}}};
    const auto read = FromJson<TicketUploadRequestModel>(ToJson(sent)).value();

    EXPECT_EQ(read.FieldTickets[0].Amount, 1234567890123456789.0123456789_m);
    EXPECT_EQ(read.KpiEntries[0].HowLateTicks, -9'007'199'254'740'993);
    EXPECT_EQ(ToJson(read), ToJson(sent));
}

TEST(Json, ReadsMembersInAnyOrderAndSkipsUnknownOnes)
{
    // Extra has a ServerId and an Amount of its own, which must be skipped with the whole object,
    // and serverid counts as unknown because of its case. That is why ServerId stays 0 and Amount
    // is 1.5e2 = 150.
    const auto tickets = FromJson<Tickets>("\xEF\xBB\xBF"
                                           R"([{"Hours":[], "Extra":{"ServerId":9,"More":[[1],{"Amount":"x"}]},
        "Total":12, "Amount":1.5e2, "Status":9, "serverid":4, "CompanyId":null, "WellName":"Caf\u00e9 \ud83d\ude00",
        "TicketDate":"2024-07-03T06:00:00-05:00", "LocalId":"AABBCCDD-0000-4000-8000-000000000001"}, {}])")
                             .value();

    ASSERT_EQ(tickets.size(), 2);
    const FieldTicketDTO& ticket = tickets[0];
    EXPECT_EQ(ToString(ticket.LocalId), "aabbccdd-0000-4000-8000-000000000001");
    EXPECT_EQ(ticket.ServerId, 0);
    EXPECT_EQ(ticket.Total, 12);
    EXPECT_EQ(ticket.Amount, 150);
    EXPECT_EQ(int(ticket.Status), 9);
    EXPECT_EQ(ticket.WellName, "Café 😀");
    // The offset of -05:00 is dropped, not applied, so the clock time stays 06:00.
    EXPECT_EQ(ticket.TicketDate, DateTime(2024, 7, 3, 6));
    EXPECT_FALSE(ticket.Hours.IsNull());
    EXPECT_TRUE(ticket.LineItems.IsNull());

    for (const char* nothing : {"", " \r\n", "null"})
        EXPECT_FALSE(FromJson<Tickets>(nothing)) << nothing;
}

TEST(Json, RejectsWhatItCannotReadExactly)
{
    // 2147483648 is one more than a 32-bit int holds. The million brackets sit in an unknown
    // member, so skipping needs a depth limit as well. The word secret marks input that a message
    // must not quote.
    const std::pair<QByteArray, const char*> cases[] = {
        {"<html>secret</html>", "not valid JSON"},
        {R"([{"WellName":"secret)", "not valid JSON"},
        {"[] []", "not valid JSON"},
        {"[{\"WellName\":\"\xFF\"}]", "not valid JSON"},
        {"{}", "unexpected kind"},
        {R"("secret")", "unexpected kind"},
        {"[null]", "unexpected kind"},
        {R"([{"ServerId":"7"}])", "ServerId"},
        {R"([{"ServerId":null}])", "ServerId"},
        {R"([{"ServerId":1.5}])", "ServerId"},
        {R"([{"ServerId":2147483648}])", "ServerId"},
        {R"([{"Status":"Pending"}])", "Status"},
        {R"([{"Tier1":"true"}])", "Tier1"},
        {R"([{"Amount":1e40}])", "Amount"},
        {R"([{"WellName":["secret"]}])", "WellName"},
        {R"([{"LocalId":"secret"}])", "LocalId"},
        {R"([{"TicketDate":"2024-02-30T00:00:00"}])", "TicketDate"},
        {R"([{"LineItems":{}}])", "LineItems"},
        {R"([{"LineItems":[{"Price":"secret"}]}])", "LineItems.Price"},
        {R"([{"Unknown":)" + QByteArray(1'000'000, '['), "nested too deeply"},
    };
    for (const auto& [json, reason] : cases) {
        const auto read = [&json] { FromJson<Tickets>(json); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(
                              testing::AllOf(testing::HasSubstr(reason), testing::Not(testing::HasSubstr("secret")))))
            << json.left(60).toStdString();
    }
}

} // namespace
} // namespace Velq
