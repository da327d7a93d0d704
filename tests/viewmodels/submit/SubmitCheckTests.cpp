/*
 * Checks, without starting an app, which messages and flags a ticket's content yields before it is
 * submitted, and the totals shown for signing. Table rows are turned into fresh tickets, and
 * Checked wraps them in a new view model whose header, questionnaire, signature and readiness
 * results are compared. Length limits are tested from both sides, such as reasons of ten and
 * eleven characters.
 */
#include "support/Testing.h"
#include "viewmodels/submit/TicketSignPageViewModel.h"
#include "viewmodels/submit/TicketSubmitPageViewModel.h"

namespace Velq {
namespace {

using enum RemoteTicketStatus;
using T = FieldTicket;

// Is ready to submit together with the default entry of Checked, so a test can spoil one thing and
// blame the result on it. Its description has eleven characters, one more than the ten that fail.
FieldTicket ReadyTicket()
{
    return {.WellName = "Hargis",
            .CustomerSignatureEncoded = "png",
            .SubmitDescription = "12345678901",
            .LocationId = 1,
            .JobTypeId = 1,
            .CompanyId = 1};
}

// Passing std::nullopt gives the view model no questionnaire; the default entry is complete
// because being on time needs no explanation.
Ref<TicketSubmitPageViewModel> Checked(const FieldTicket& ticket,
                                       std::optional<KPIEntry> entry = KPIEntry{.OnTime = true})
{
    return New<TicketSubmitPageViewModel>(New<FieldTicket>(ticket), entry ? New<KPIEntry>(*entry) : nullptr);
}

TEST(SubmitChecks, TheHeader)
{
    // An empty well name counts as given; the null one in the last row does not. Missing parts are
    // named one to a line.
    const std::pair<T, QString> cases[] = {
        {{.WellName = "", .LocationId = 1, .JobTypeId = 1, .CompanyId = 1}, ""},
        {{.WellName = "Hargis", .LocationId = 1}, "Company is required!\r\nJob Type is required!\r\n"},
        {{.JobTypeId = 1, .CompanyId = 1}, "Shop Location is required!\r\nWell Name is required!\r\n"},
    };
    for (const auto& [ticket, message] : cases) {
        EXPECT_EQ(Checked(ticket)->TicketMessage(), message);
        EXPECT_EQ(Checked(ticket)->TicketComplete(), message.isEmpty());
    }
}

TEST(SubmitChecks, TheQuestionnaire)
{
    // An entry counts as filled out once it says on time or gives a lateness, so an injury alone
    // is not enough. A Hot Shot needs both item and explanation, and either one missing gives the
    // same line. Unlike the well name, an empty explanation counts as missing.
    const std::pair<std::optional<KPIEntry>, QString> cases[] = {
        {std::nullopt, "KPI Not Filled Out!"},
        {KPIEntry{.Injury = true}, "KPI Not Filled Out!"},
        {KPIEntry{.OnTime = true}, ""},
        {KPIEntry{.HowLateExplanation = "", .HowLateTicks = 1}, "Please explain why you were late!\r\n"},
        {KPIEntry{.OnTime = true, .HotShot = true, .HotShotItem = "Gun"}, "Please detail the Hot Shot Item!\r\n"},
        {KPIEntry{.OnTime = true, .HotShot = true, .HotShotExplanation = "x"}, "Please detail the Hot Shot Item!\r\n"},
        {KPIEntry{.OnTime = true,
                  .NPTKeltrionTicks = 1,
                  .NPTCustomerTicks = 1,
                  .HotShot = true,
                  .FluidLost = true,
                  .Injury = true,
                  .VehicleIncident = true,
                  .OtherIncident = true},
         "Please explain the NPT Keltrion Time!\r\nPlease explain the NPT Customer Time!\r\n"
         "Please detail the Hot Shot Item!\r\nPlease explain the Fluid Lost!\r\nPlease explain the Injury!\r\n"
         "Please explain the Vehicle Incident!\r\nPlease explain the Other Incident!\r\n"},
        {KPIEntry{{}, false, "x", 1, 1, "x", 1, "x", true, "x", "x", true, "x", true, "x", true, "x", true, "x"}, ""},
    };
    for (const auto& [entry, message] : cases) {
        // The skip flag with an empty reason does not count, so the entry is still judged in each
        // case.
        const auto submit = Checked({.KPISkipped = true, .KPIReason = ""}, entry);
        EXPECT_EQ(submit->KpiMessage(), message);
        EXPECT_EQ(submit->KpiComplete(), message.isEmpty()) << message.toStdString();
    }
    const auto skipped = Checked({.KPISkipped = true, .KPIReason = "Rental"}, std::nullopt);
    EXPECT_EQ(skipped->KpiMessage(), "KPI Skipped: Rental");
    EXPECT_TRUE(skipped->KpiComplete());
}

TEST(SubmitChecks, TheSignature)
{
    // A drawn signature goes before a file, and an empty one counts as none. An email needs the
    // flag, an @ and four characters: a@b has three. A skip needs its flag and more than ten
    // characters of reason.
    const std::tuple<T, QString, bool> cases[] = {
        {{}, "Not Yet Signed", false},
        {{.CustomerSignatureEncoded = "png", .CustomerSignatureFile = "a.pdf"}, "Ticket Signed", true},
        {{.CustomerSignatureEncoded = "", .CustomerSignatureFile = "a.pdf"}, "Signature Attached", true},
        {{.SendSignatureEmail = true, .SignatureEmail = "a@b"}, "Not Yet Signed", false},
        {{.SendSignatureEmail = true, .SignatureEmail = "abcd"}, "Not Yet Signed", false},
        {{.SignatureEmail = "a@bc"}, "Not Yet Signed", false},
        {{.SendSignatureEmail = true, .SignatureEmail = "a@bc"}, "Skipped: Sending for signature on submit!", false},
        {{.CustomerSignatureSkipped = true, .CustomerSignatureSkippedReason = "1234567890"}, "Not Yet Signed", false},
        {{.CustomerSignatureSkippedReason = "12345678901"}, "Not Yet Signed", false},
        {{.CustomerSignatureSkipped = true, .CustomerSignatureSkippedReason = "12345678901"},
         "Skipped: 12345678901",
         false},
    };
    for (const auto& [ticket, message, isSigned] : cases) {
        const auto submit = Checked(ticket);
        EXPECT_EQ(submit->SignatureMessage(), message);
        // Sending by email or skipping completes this step without making the ticket signed.
        EXPECT_EQ(submit->SignatureComplete(), message != "Not Yet Signed");
        EXPECT_EQ(submit->Signed(), isSigned);
        EXPECT_EQ(submit->HasFile(), !ticket.CustomerSignatureFile.IsNull());
        EXPECT_FALSE(submit->IsModified());
    }
}

TEST(SubmitChecks, ReadyToSubmit)
{
    // Each row changes at most one thing in a ready ticket; lambdas without captures convert to
    // the plain function pointer.
    const std::pair<void (*)(T&), bool> cases[] = {
        {[](T&) {}, true},
        {[](T& t) { t.Status = CorrectionRequired; }, true},
        {[](T& t) { t.Status = Signed; }, true},
        {[](T& t) { t.Status = Pending; }, false},
        {[](T& t) { t.Status = Submitted; }, false},
        {[](T& t) { t.Status = Approved; }, false},
        {[](T& t) { t.SubmitDescription = "1234567890"; }, false},
        {[](T& t) { t.SubmitDescription = nullptr; }, false},
        {[](T& t) { t.CompanyId.reset(); }, false},
        {[](T& t) { t.CustomerSignatureEncoded = nullptr; }, false},
    };
    for (int index = 0; const auto& [change, ready] : cases) {
        FieldTicket ticket = ReadyTicket();
        change(ticket);
        EXPECT_EQ(Checked(ticket)->ReadyToSubmit(), ready) << index++;
    }
    EXPECT_FALSE(Checked(ReadyTicket(), std::nullopt)->ReadyToSubmit());
}

TEST(SignatureTotals, FollowTheTicketsDiscount)
{
    // The line comes to 4 times 50, or 200. Ten percent takes 20 and leaves 180, an amount of 250
    // goes below zero to -50, and a missing amount shows as empty text and takes nothing.
    const std::tuple<DiscountType, std::optional<Decimal>, QString, Decimal> cases[] = {
        {DiscountType::Percent, 0.1_m, "10.00%", 180},
        {DiscountType::Amount, 250, "$250.00", -50},
        {DiscountType::Amount, std::nullopt, "", 200},
    };
    for (const auto& [type, amount, shown, total] : cases) {
        const auto ticket = New<T>(T{.DiscountAmount = amount, .DiscountType = type});
        ticket->LineItems.Add(New<FieldTicketLineItem>(FieldTicketLineItem{.Quantity = 4, .Price = 50}));
        const TicketSignPageViewModel sign(ticket);
        EXPECT_EQ(sign.SubTotal(), 200);
        EXPECT_EQ(sign.DiscountAmount(), shown);
        EXPECT_EQ(sign.Total(), total);
    }
}

} // namespace
} // namespace Velq
