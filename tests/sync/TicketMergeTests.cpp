/*
 * Merges downloaded tickets into a database that may hold newer work by the crew. A ticket or row
 * is recognised by its LocalId or, failing that, by a ServerId other than 0, and the stored status
 * then decides whether the download is taken, taken in part or ignored. Most tests save a ticket,
 * merge an Echo of it and name the members that changed. The others cover repeated downloads, a
 * failing page and a save that competes for the lock.
 */
#include "SyncStore.h"

#include <thread>

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RemoteTicketStatus;
using Line = FieldTicketLineItem;

class TicketDownload : public SyncStore
{
protected:
    void Merge(std::vector<FieldTicketDTO> page) { Await(manager.Synchronize(std::move(page))); }

    /// A ticket made in the office: one row of each kind, and no LocalId anywhere.
    static FieldTicketDTO OfficeTicket(int id, RemoteTicketStatus status = Approved)
    {
        // The shift points to its hours row by server id, which equals the ticket's id here, so
        // the merge has to translate it into a LocalId.
        const auto shift = Keyed(id, FieldTicketShiftDTO{.EmployeeId = 5, .HoursEntryId = id});
        return Keyed(
            id, FieldTicketDTO{.WellName = "Office",
                               .Status = status,
                               .Employees = {Keyed(id, FieldTicketEmployeeDTO{.EmployeeId = 5, .Shifts = {shift}})},
                               .LineItems = {Keyed<FieldTicketLineItemDTO>(id)},
                               .Equipment = {Keyed<FieldTicketEquipmentDTO>(id)},
                               .Hours = {Keyed<FieldTicketHoursDTO>(id)}});
    }

    static std::vector<FieldTicketDTO> FullPage(int firstId)
    {
        std::vector<FieldTicketDTO> page;
        for (int id = firstId; id < firstId + 100; ++id)
            page.push_back(OfficeTicket(id));
        return page;
    }

    // Only the ticket carries the device's LocalId; its rows have none and have to be matched by
    // ServerId.
    static FieldTicketDTO Echo(const FieldTicket& ticket, int serverId, RemoteTicketStatus status = Approved)
    {
        FieldTicketDTO download = OfficeTicket(serverId, status);
        download.LocalId = ticket.LocalId;
        return download;
    }

    std::vector<int> RowCounts()
    {
        return {db.Table<FieldTicket>().Count(),      db.Table<Line>().Count(),
                db.Table<FieldTicketHours>().Count(), db.Table<FieldTicketEmployee>().Count(),
                db.Table<FieldTicketShift>().Count(), db.Table<FieldTicketEquipment>().Count()};
    }

    DataSyncManager manager{Schema::DatabasePath()};
};

TEST_F(TicketDownload, TakesFromTheServerOnlyWhatTravelsDown)
{
    // The download's JobOrderId is 1 from its seed, so this order is the one whose LocalId the
    // ticket must be linked to.
    const JobOrder order = Save(JobOrder(), 1);
    const FieldTicket stored = Save(Filled<FieldTicket>(2), 2);
    auto download = Filled<FieldTicketDTO>(1);
    download.LocalId = stored.LocalId;
    download.LineItems = {Filled<FieldTicketLineItemDTO>(1)};
    download.Hours = {Filled<FieldTicketHoursDTO>(1)};
    download.Equipment = {Filled<FieldTicketEquipmentDTO>(1)};
    download.Employees = {Filled<FieldTicketEmployeeDTO>(1)};

    Merge({download});

    const auto merged = Only<FieldTicket>();
    // These members keep the device's value or are worked out by the merge. ServerId is among them
    // because the ticket was found by its LocalId and keeps its 2 against the downloaded 1.
    // LocalId differs in each list, as Filled makes a new one on every call.
    EXPECT_EQ(Differences(merged, Filled<FieldTicket>(1)),
              "LocalId ServerId Field GunCount Status DiscountAmount DiscountType Total CustomerSignatureFile "
              "CustomerSignatureLastName CustomerSignatureSkipped CustomerSignatureSkippedReason CustomerEmail "
              "SendCustomerEmail SendSignatureEmail SignatureEmail CustomerId SubmitDescription JobOrderLocalId");
    // The seed's status is Pending, which on the device would mean "still to be sent".
    EXPECT_EQ(merged.Status, Submitted);
    EXPECT_EQ(merged.CustomerId, stored.CustomerId);
    EXPECT_EQ(merged.JobOrderLocalId, order.LocalId);
    EXPECT_EQ(Differences(Only<Line>(), Filled<Line>(1)), "LocalId TicketId Minimum PriceRules");
    EXPECT_EQ(Only<Line>().LocalId, download.LineItems[0].LocalId);
    EXPECT_EQ(Differences(Only<FieldTicketHours>(), Filled<FieldTicketHours>(1)), "LocalId TicketId");
    EXPECT_EQ(Differences(Only<FieldTicketEquipment>(), Filled<FieldTicketEquipment>(1)), "LocalId TicketId");
    EXPECT_EQ(Differences(Only<FieldTicketEmployee>(), Filled<FieldTicketEmployee>(1)), "LocalId TicketId");
}

TEST_F(TicketDownload, ANewTicketGetsKeysAndLinks)
{
    FieldTicketDTO download = OfficeTicket(7, Signed);
    download.JobOrderId = 404;
    // This hours row has no server id, that is 0. The shift with HoursEntryId 0 must not be tied
    // to it, and no row has id 8, so the original shift is the one that gets stored.
    download.Hours.Add({});
    download.Employees[0].Shifts.Add({.HoursEntryId = 8});
    download.Employees[0].Shifts.Add({.HoursEntryId = 0});

    Merge({download});

    const auto ticket = Only<FieldTicket>();
    EXPECT_FALSE(ticket.LocalId.isNull());
    EXPECT_EQ(ticket.Status, Approved);
    EXPECT_EQ(ticket.JobOrderId, std::nullopt);
    EXPECT_EQ(ticket.JobOrderLocalId, Guid());
    const auto shift = Only<FieldTicketShift>();
    EXPECT_EQ(shift.TicketId, ticket.LocalId);
    EXPECT_EQ(shift.EmployeeId, 5);
    EXPECT_EQ(shift.EmployeeEntryId, Only<FieldTicketEmployee>().LocalId);
    EXPECT_EQ(shift.HoursEntryId, All<FieldTicketHours>().at(0)->LocalId);
}

TEST_F(TicketDownload, RowsWithoutLocalIdAreNotAddedAgain)
{
    // A full page reads its keys in another way than a short one.
    for (const auto& page : {std::vector{OfficeTicket(1), OfficeTicket(1)}, FullPage(1)}) {
        // The last ServerId is also the expected count: 1 for the doubled ticket, 100 for the full
        // page, whose first ticket is already there from the round before. New managers show that
        // recognising a row does not depend on what the first one remembers.
        Merge(page);
        const auto lines = Each<Line>(&Line::LocalId);
        DataSyncManager nextRun(db.Path());
        Await(nextRun.Synchronize(page));
        Await(nextRun.Synchronize(page));

        EXPECT_THAT(RowCounts(), testing::Each(page.back().ServerId));
        EXPECT_EQ(Each<Line>(&Line::LocalId), lines);
    }
}

TEST_F(TicketDownload, NoServerIdMatchesNothingAndIsFilledIn)
{
    // The draft's ServerId is 0 and so is that of the first download; two zeros must not count as
    // a match. The echo is then found by LocalId and brings the id 7.
    const FieldTicket draft = Save(FieldTicket{.WellName = "Mine"});

    Merge({OfficeTicket(0)});
    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::WellName), ElementsAre("Mine", "Office"));

    Merge({Echo(draft, 7)});
    EXPECT_EQ(db.Find<FieldTicket>(draft.LocalId)->ServerId, 7);
}

TEST_F(TicketDownload, LeavesUnsentWorkAlone)
{
    // Unsent work is kept if the ticket already had its server id, since it may be a correction of
    // what the server has, and also if the download brings no id. A Pending ticket without an id
    // that now gets one is the case of the next test.
    const std::tuple<RemoteTicketStatus, int, int> cases[] = {
        {Pending, 7, 7}, {Signed, 8, 8}, {Signed, 0, 0}, {Pending, 0, 0}};
    for (const auto& [status, storedId, downloadedId] : cases) {
        const FieldTicket mine = Save(FieldTicket{.WellName = "Corrected", .Status = status}, storedId);
        const Line line = Save(mine, Line(), 50);

        Merge({Echo(mine, downloadedId, CorrectionRequired)});

        EXPECT_EQ(Differences(*db.Find<FieldTicket>(mine.LocalId), mine), "");
        EXPECT_TRUE(db.Find<Line>(line.LocalId));
    }
    EXPECT_THAT(RowCounts(), ElementsAre(4, 4, 0, 0, 0, 0));
}

TEST_F(TicketDownload, StandsInForAnAcknowledgementThatWasLost)
{
    // Neither ticket has a server id, so a download that names one proves that the upload arrived.
    // The merge then does what the receipt would have done: it takes the office's version and
    // queues the signature file under id 7.
    const FieldTicket first = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "signed.pdf"});
    const FieldTicket second = Save(FieldTicket{.Status = Pending});

    Merge({Echo(first, 7, CorrectionRequired), Echo(second, 8, Pending)});

    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::ServerId), ElementsAre(7, 8));
    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::Status), ElementsAre(CorrectionRequired, Submitted));
    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::WellName), testing::Each(Text("Office")));
    EXPECT_EQ(Differences(Only<FileStagingModel>(), {1, "signed.pdf", "SignatureUpload", 7}), "");
}

TEST_F(TicketDownload, RemovesStruckLinesButNotThoseTheCrewIsStillAdding)
{
    for (int id = 1; const RemoteTicketStatus status : {Draft, CorrectionRequired, Submitted, Approved}) {
        db.Table<Line>().Delete();
        const FieldTicket ticket = Save(FieldTicket{.Status = status}, id++);
        Save(ticket, Line{.Description = "Struck"}, 50);
        Save(ticket, Line{.Description = "Added"});
        FieldTicketDTO download = Echo(ticket, ticket.ServerId, status);

        download.LineItems = NullableList<FieldTicketLineItemDTO>();
        Merge({download});
        EXPECT_EQ(All<Line>().size(), 2);

        download.LineItems = {{.Description = "Office"}};
        Merge({download});
        // The added line has no server id. While the ticket is editable it may still be waiting
        // for its upload; afterwards the office's list is complete and the line goes.
        const auto expected = IsEditable(status) ? std::vector<Text>{"Added", "Office"} : std::vector<Text>{"Office"};
        EXPECT_EQ(Each<Line>(&Line::Description), expected);
    }
}

TEST_F(TicketDownload, ARepeatUndoesNoCorrectionButANewVersionIsTaken)
{
    FieldTicketDTO sentBack = OfficeTicket(7, CorrectionRequired);
    Merge({sentBack});
    auto corrected = Only<FieldTicket>();
    corrected.WellName = "Corrected";
    db.Update(corrected);
    db.Delete(Only<Line>());

    // A new manager has no memory of the first merge, yet the same version must be recognised and
    // skipped, or it would undo the correction and bring back the deleted line. One changed member
    // makes it a new version.
    DataSyncManager laterRun(Schema::DatabasePath());
    Await(laterRun.Synchronize(std::vector{sentBack}));
    EXPECT_EQ(Only<FieldTicket>().WellName, Text("Corrected"));
    EXPECT_THAT(All<Line>(), IsEmpty());

    sentBack.WellName = "Changed in the office";
    Await(laterRun.Synchronize(std::vector{sentBack}));
    EXPECT_EQ(Only<FieldTicket>().WellName, sentBack.WellName);
}

TEST_F(TicketDownload, ATicketSignedAgainAfterALostAnswerStillLearnsItsId)
{
    // Unlike a Pending ticket, a Signed one is not overwritten here; it takes the id and nothing
    // else, so that its next upload can refer to the server's ticket.
    const FieldTicket stored = Save(FieldTicket{.WellName = "Ours", .Status = Signed});
    Merge({Echo(stored, 7, Submitted)});
    EXPECT_EQ(Differences(Only<FieldTicket>(), stored), "ServerId");
}

TEST_F(TicketDownload, WhatTheOfficeReplacesLeavesNoStaleRuleOrLastName)
{
    // Stored are Jo and Smith, joined Jo Smith. The download says Joe Smith, so the old last name
    // no longer fits and is cleared. The line, matched by ServerId 7, changes from product 1 to 2
    // and loses the rule made for the old product.
    const FieldTicket stored =
        Save(FieldTicket{.Status = Submitted, .CustomerSignatureName = "Jo", .CustomerSignatureLastName = "Smith"}, 7);
    Save(stored, Line{.Minimum = 500, .PriceRules = PriceRules::MinimumTotal, .ProductId = 1}, 7);
    FieldTicketDTO download = Echo(stored, 7);
    download.CustomerSignatureName = "Joe Smith";
    download.LineItems[0].ProductId = 2;
    Merge({download});
    EXPECT_TRUE(Only<FieldTicket>().CustomerSignatureLastName.IsNull());
    EXPECT_EQ(Only<Line>().PriceRules, PriceRules::Straight);
}

TEST_F(TicketDownload, ALineKeepsItsPriceRule)
{
    const FieldTicket ticket = Save(FieldTicket{.Status = Submitted}, 7);
    const Line ruled{.Minimum = 500, .PriceRules = PriceRules::MinimumTotal};
    const Line uploaded = Save(ticket, ruled);
    Save(ticket, ruled, 2);
    FieldTicketDTO download = Echo(ticket, 7);
    const FieldTicketLineItemDTO repriced{.Price = 9};
    // The first line is found by LocalId and learns its ServerId, the second by ServerId alone.
    // Price comes from the download, while Minimum and PriceRules do not travel and have to
    // survive because the product is unchanged.
    download.LineItems = {Keyed(1, repriced, uploaded.LocalId), Keyed(2, repriced)};

    Merge({download});

    EXPECT_THAT(Each<Line>(&Line::ServerId), ElementsAre(1, 2));
    EXPECT_THAT(Each<Line>(&Line::Price), testing::Each(Decimal(9)));
    EXPECT_THAT(Each<Line>(&Line::Minimum), testing::Each(Decimal(500)));
    EXPECT_THAT(Each<Line>(&Line::PriceRules), testing::Each(PriceRules::MinimumTotal));
}

TEST_F(TicketDownload, TheSignersNameSurvivesTheRoundTrip)
{
    const FieldTicket ticket =
        Save(FieldTicket{.Status = Submitted, .CustomerSignatureName = "Ann", .CustomerSignatureLastName = "Lee"}, 7);

    // The upload joins the two parts to Ann Lee. Stored as it comes back, that would be the new
    // first name, and the next upload would say Ann Lee Lee.
    Merge({Await(manager.GetTicketToSubmit(ticket.LocalId)).value()});

    EXPECT_EQ(Only<FieldTicket>().CustomerSignatureName, "Ann");
    EXPECT_EQ(Await(manager.GetTicketToSubmit(ticket.LocalId))->CustomerSignatureName, "Ann Lee");
}

TEST_F(TicketDownload, AFailingTicketLeavesNothingOfItselfAndAllBeforeIt)
{
    const FieldTicket unanswered = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "signed.pdf"});
    RefuseWrites("INSERT ON FieldTicketEquipment", "NEW.ServerId = 2");
    auto page = FullPage(1);
    // Ticket 2 would stand in for the lost receipt of the unanswered one, but its equipment is
    // refused. What remains is ticket 1 with one row of each kind and the unanswered ticket as it
    // was, without a queued signature file.
    page[1].LocalId = unanswered.LocalId;

    EXPECT_THROW(Merge(page), DatabaseError);

    EXPECT_THAT(RowCounts(), ElementsAre(2, 1, 1, 1, 1, 1));
    EXPECT_EQ(Differences(*db.Find<FieldTicket>(unanswered.LocalId), unanswered), "");
    EXPECT_THAT(All<FileStagingModel>(), IsEmpty());
}

TEST_F(TicketDownload, SeesWhatTheCrewSavesWhileItWaitsForTheLock)
{
    Merge(FullPage(100));
    FieldTicket ticket = Save(FieldTicket{.Status = CorrectionRequired}, 7);

    // The task is started inside the transaction and awaited after it: the merge needs the lock
    // that the transaction holds, so awaiting it inside could not succeed.
    std::optional<Task<>> merge;
    db.InTransaction([&] {
        merge = manager.Synchronize(std::vector{OfficeTicket(7, CorrectionRequired)});
        // Gives a merge that reads before it locks the time to do so; a correct one passes without it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The ticket becomes Pending before the lock is released. The merge has to read this
        // status and leave the ticket alone; one based on the earlier CorrectionRequired would
        // overwrite it.
        ticket.Status = Pending;
        ticket.WellName = "Corrected";
        db.Update(ticket);
    });
    Await(std::move(*merge));

    EXPECT_EQ(Differences(*db.Find<FieldTicket>(ticket.LocalId), ticket), "");
    EXPECT_EQ(db.Table<FieldTicket>().Count(), 101);
}

} // namespace
} // namespace Velq
