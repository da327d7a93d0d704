/*
 * Saves rows in a test database, asks DataSyncManager for what is to be sent up, and compares the
 * resulting DTOs with records filled with 1. The later tests go the other way: they hand the
 * manager acknowledgements, pairs of local and server id, and read the tables back. Comparisons
 * yield the names of the members that differ, so an expectation spells out the accepted deviations
 * and an empty string means a full match.
 */
#include "SyncStore.h"

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RemoteTicketStatus;

class Upload : public SyncStore
{
protected:
    /// The members in which an upload is not what a record filled with 1 would fill it with.
    template <class T>
    static std::string NotFromStore(const NullableList<T>& uploads)
    {
        // An empty or longer list becomes a text that no expectation matches, so the failure is
        // readable and uploads[0] is not read from an empty list.
        return uploads.size() == 1 ? Differences(uploads[0], Filled<T>(1)) : "not one row";
    }

    DataSyncManager manager{Schema::DatabasePath()};
};

TEST_F(Upload, SelectsThePendingTicketsWithWhatTravelsUp)
{
    // One ticket in each of these statuses, with a line item of its own, must stay out of the
    // result; the two saved further down are all that may come back.
    for (const RemoteTicketStatus status : {Draft, Submitted, CorrectionRequired, Approved, Signed})
        Save(Save(FieldTicket{.Status = status}), FieldTicketLineItem());
    // The status is not set by hand here, so the fill value itself has to make this a ticket that
    // is picked up.
    const FieldTicket ticket = Save(Filled<FieldTicket>(1), 1);
    const auto line = Save(ticket, Filled<FieldTicketLineItem>(1), 1);
    Save(ticket, Filled<FieldTicketHours>(1), 1);
    Save(ticket, Filled<FieldTicketEquipment>(1), 1);
    Save(ticket, Filled<FieldTicketEmployee>(1), 1);
    Save(FieldTicket{.Status = Pending, .CustomerSignatureName = "Ann"});

    const auto uploads = Await(manager.GetTicketsToSubmit());

    ASSERT_EQ(uploads.size(), 2);
    const FieldTicketDTO& full = uploads[0];
    // A member that the upload forgets to carry over would show up as an extra name in this
    // string. Of the five accepted deviations, all but Total are checked by value below.
    EXPECT_EQ(NotFromStore<FieldTicketDTO>({full}),
              "LocalId CustomerSignatureUrl CustomerSignatureName CustomerId Total");
    EXPECT_EQ(full.LocalId, ticket.LocalId);
    EXPECT_EQ(full.CustomerId, ticket.CustomerId);
    EXPECT_EQ(full.CustomerSignatureUrl, "CustomerSignatureFile1");
    EXPECT_EQ(full.CustomerSignatureName, "CustomerSignatureName1 CustomerSignatureLastName1");
    EXPECT_EQ(NotFromStore(full.LineItems), "LocalId");
    EXPECT_EQ(full.LineItems[0].LocalId, line.LocalId);
    EXPECT_EQ(NotFromStore(full.Hours), "LocalId Employees Hours ManHours");
    EXPECT_EQ(NotFromStore(full.Equipment), "LocalId");
    EXPECT_EQ(NotFromStore(full.Employees), "LocalId");
    // No shift was saved for this crew row, so its list must be there and empty rather than null.
    EXPECT_FALSE(full.Employees[0].Shifts.IsNull());

    const FieldTicketDTO& bare = uploads[1];
    // First and last name are joined with a space, which stays even when the last name is absent.
    EXPECT_EQ(bare.CustomerSignatureName, "Ann ");
    EXPECT_FALSE(bare.LineItems.IsNull() || bare.Hours.IsNull() || bare.Equipment.IsNull() || bare.Employees.IsNull());
}

TEST_F(Upload, SendsEachCrewRowsOwnShiftsThatStillHaveHours)
{
    const FieldTicket ticket = Save(FieldTicket{.Status = Pending});
    const Guid day = Save(ticket, FieldTicketHours()).LocalId;
    const Guid night = Save(ticket, FieldTicketHours()).LocalId;
    const Guid first = Save(ticket, FieldTicketEmployee{.EmployeeId = 5}).LocalId;
    // Both crew rows have employee 5, so a match by employee would mix up their shifts; only the
    // id of the crew row tells them apart.
    const Guid second = Save(ticket, FieldTicketEmployee{.EmployeeId = 5}).LocalId;
    const auto shift = [&](int employee, Guid crewRow, Guid hours) {
        return Save(ticket,
                    FieldTicketShift{.EmployeeId = employee, .EmployeeEntryId = crewRow, .HoursEntryId = hours});
    };
    const auto worked = shift(5, first, day);
    const auto reassigned = shift(6, second, night);
    // These two must be dropped: the first names an hours row that was never saved, the second a
    // crew row that was never saved, although the rest of each fits.
    shift(5, first, NewGuid());
    shift(5, NewGuid(), day);

    const auto crew = Await(manager.LoadTicketDtoModel(ticket)).Employees;

    ASSERT_EQ(crew[0].Shifts.size(), 1);
    ASSERT_EQ(crew[1].Shifts.size(), 1);
    EXPECT_EQ(Differences(crew[0].Shifts[0], {{worked.LocalId}, 5, 0, first, 0, day}), "");
    // The shift was stored with employee 6 but goes up with 5, because the employee is that of the
    // crew row it hangs on.
    EXPECT_EQ(Differences(crew[1].Shifts[0], {{reassigned.LocalId}, 5, 0, second, 0, night}), "");
}

TEST_F(Upload, SendsATicketsQuestionnaireWithAllItsAnswers)
{
    const auto saveQuestionnaire = [&] {
        const auto under = [&](auto row, auto parentKey, const LocalEntityModel& parent) {
            // Rows are tied together by the LocalId of the saved parent, so the filled key has to
            // be replaced before the row is saved.
            row.*parentKey = parent.LocalId;
            return Save(row, 1);
        };
        const KPIEntry entry = Save(Filled<KPIEntry>(1), 1);
        under(Filled<KPITypeSelection>(1), &KPITypeSelection::EntryId, entry);
        under(Filled<KPIFieldEntry>(1), &KPIFieldEntry::EntryId, entry);
        const auto section = under(Filled<KPISectionEntry>(1), &KPISectionEntry::EntryId, entry);
        under(Filled<KPISectionFieldEntry>(1), &KPISectionFieldEntry::SectionId, section);
        return entry.FieldTicketId;
    };
    // This questionnaire belongs to a ticket that is not asked for. The query below also names an
    // id without any questionnaire, and still exactly one row may come back.
    saveQuestionnaire();
    const Guid ticketId = saveQuestionnaire();

    const auto uploads = Await(manager.GetKpisToSubmit({ticketId, NewGuid()}));

    ASSERT_EQ(NotFromStore<KPIEntryDTO>(uploads), "LocalId FieldTicketId");
    EXPECT_EQ(uploads[0].FieldTicketId, ticketId);
    EXPECT_EQ(NotFromStore(uploads[0].JobTypes), "LocalId EntryId");
    EXPECT_EQ(NotFromStore(uploads[0].Fields), "LocalId");
    EXPECT_EQ(NotFromStore(uploads[0].Sections), "LocalId");
    EXPECT_EQ(NotFromStore(uploads[0].Sections[0].Fields), "LocalId");
}

TEST_F(Upload, AnAcknowledgementMarksTheTicketAndQueuesItsDocumentOnce)
{
    // A file already waiting under id 4 shows that the queue is served in order and that the new
    // document gets id 5.
    db.Insert(FileStagingModel{4, "earlier.pdf"});
    const Guid withFile = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "a.pdf"}).LocalId;
    const Guid plain = Save(FieldTicket{.Status = Pending}).LocalId;
    const Guid withoutId = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "b.pdf"}).LocalId;
    const Guid takenUpAgain = Save(FieldTicket{.Status = Signed, .CustomerSignatureFile = "c.pdf"}).LocalId;
    const Guid entry = Save(KPIEntry()).LocalId;

    // Covers an unknown id, a repeated pair, a ticket without a file, a server id of 0 and a
    // ticket that is Signed again. The pair with 0 changes nothing; the Signed ticket gets its
    // server id but keeps its status, and its file is not queued.
    Await(manager.MarkTicketsSubmitted(
        {{NewGuid(), 6}, {withFile, 7}, {withFile, 7}, {plain, 8}, {withoutId, 0}, {takenUpAgain, 9}}));
    Await(manager.MarkKpisSubmitted({{NewGuid(), 2}, {entry, 3}}));

    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::ServerId), ElementsAre(7, 8, 0, 9));
    EXPECT_THAT(Each<FieldTicket>(&FieldTicket::Status), ElementsAre(Submitted, Submitted, Pending, Signed));
    EXPECT_EQ(Only<KPIEntry>().ServerId, 3);
    EXPECT_EQ(Await(manager.GetFileToSubmit())->Id, 4);
    Await(manager.MarkFileAsSubmitted(4));
    EXPECT_EQ(Differences(Only<FileStagingModel>(), {5, "a.pdf", "SignatureUpload", 7}), "");
}

TEST_F(Upload, AnAcknowledgementIsWrittenWholeOrNotAtAll)
{
    const FieldTicket ticket = Save(FieldTicket{.Status = Pending, .CustomerSignatureFile = "a.pdf"});
    const KPIEntry entry = Save(KPIEntry());
    // Only the questionnaire's update is refused, so the ticket's new id and status and its queued
    // document must vanish along with it.
    RefuseWrites("UPDATE ON KPIEntry", "1");

    EXPECT_THROW(Await(manager.MarkSubmitted({true, {{ticket.LocalId, 7}}, {{entry.LocalId, 3}}})), DatabaseError);

    EXPECT_EQ(Differences(Only<FieldTicket>(), ticket), "");
    EXPECT_THAT(All<FileStagingModel>(), IsEmpty());
}

} // namespace
} // namespace Velq
