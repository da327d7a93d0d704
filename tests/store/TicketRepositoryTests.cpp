/*
 * Exercises the ticket repository against a database file and compares what it reads back with the
 * objects that were saved. The fixture keeps one ticket and its rows in memory; SaveFullTicket
 * stores them, and the tests then load, clone, delete or filter. Because FillColumns gives the
 * columns non-default values, a column lost on the way turns up by name in Differences. The
 * inherited db connection plays the other process: it changes rows, counts them and installs
 * triggers behind the repository's back.
 */
#include "StoreFixture.h"
#include "support/LockedDatabase.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

class Tickets : public StoreFixture
{
protected:
    // Saves one row that belongs to the fixture's ticket. The ticket's LocalId is read at the time
    // of the call, so the ticket has to be saved first.
    template <class Row>
    Ref<Row> SaveRow(const std::function<void(Row&)>& adjust = [](Row&) {})
    {
        auto row = New<Row>();
        FillColumns(*row);
        // FillColumns passes over plain Guid members, so both keys are set by hand. The caller's
        // changes come last and can override any value.
        row->LocalId = NewGuid();
        row->TicketId = ticket->LocalId;
        adjust(*row);
        return Await(tickets.UpsertAsync(row));
    }

    /// A ticket with every column set, a row of each kind, and two hours rows that its one crew member worked.
    void SaveFullTicket()
    {
        // A null text among filled columns lets the round trip show that null comes back as null.
        // CustomerId is set explicitly because FillColumns leaves plain Guid members as they are.
        FillColumns(*ticket);
        ticket->City = nullptr;
        ticket->CustomerId = NewGuid();
        Await(tickets.UpsertAsync(ticket));
        line = SaveRow<FieldTicketLineItem>();
        equipment = SaveRow<FieldTicketEquipment>();
        crew = SaveRow<FieldTicketEmployee>();
        // Each hours row gets one shift that ties it to the crew member. A full ticket is
        // therefore 1 ticket, 1 line item, 1 equipment row, 1 crew row, 2 hours rows and 2 shifts,
        // the numbers that the delete and clone tests build on.
        for (auto& stretch : hours) {
            stretch = SaveRow<FieldTicketHours>();
            SaveRow<FieldTicketShift>([&](auto& shift) {
                shift.EmployeeEntryId = crew->LocalId;
                shift.HoursEntryId = stretch->LocalId;
            });
        }
    }

    // Reads the ticket anew, so that a test sees what was stored and not its own object.
    Ref<FieldTicket> Load() { return Await(tickets.GetAsync(ticket->LocalId)); }

    Ref<FieldTicket> ticket = New<FieldTicket>();
    Ref<FieldTicketLineItem> line;
    Ref<FieldTicketEquipment> equipment;
    Ref<FieldTicketEmployee> crew;
    std::array<Ref<FieldTicketHours>, 2> hours;
};

TEST_F(Tickets, RoundTripWithEveryKindOfRowAndWhatTheRowsName)
{
    EXPECT_FALSE(Await(tickets.GetAsync(NewGuid())));
    SaveFullTicket();
    // A second crew member whose employee number matches no record and who has no job type. The
    // row must still load, just without those two records.
    SaveRow<FieldTicketEmployee>([](auto& row) {
        row.EmployeeId = 999;
        row.JobTypeId.reset();
    });
    // A line item of some other ticket. It must stay out of the loaded one, which is why exactly
    // one line item is expected below.
    Add<FieldTicketLineItem>(0, [](auto& other) { other.TicketId = NewGuid(); });
    // The records are stored after the rows that refer to them, under the server ids that
    // FillColumns happened to put into those rows.
    Add<Product>(*line->ProductId);
    Add<EquipmentCategory>(*equipment->CategoryId);
    Add<EquipmentItem>(*equipment->EquipmentId);
    Add<Employee>(crew->EmployeeId);
    Add<JobType>(*crew->JobTypeId);

    const auto loaded = Load();
    EXPECT_THAT(Differences(*loaded, *ticket), IsEmpty());
    EXPECT_EQ(loaded->City, Text());
    EXPECT_EQ(loaded->TicketNumber, Text(""));
    ASSERT_EQ(loaded->LineItems.size(), 1);
    // A row can be read as part of its ticket or alone by its LocalId. Both ways must give the
    // same columns and attach the same records.
    for (const auto& read : {loaded->LineItems[0], Await(tickets.GetLineItemAsync(line->LocalId))}) {
        EXPECT_THAT(Differences(*read, *line), IsEmpty());
        EXPECT_TRUE(read->Product);
    }
    for (const auto& read : {loaded->Equipment[0], Await(tickets.GetEquipmentAsync(equipment->LocalId))}) {
        EXPECT_THAT(Differences(*read, *equipment), IsEmpty());
        EXPECT_TRUE(read->Category && read->Equipment);
    }
    for (const auto& read : {loaded->Hours[1], Await(tickets.GetHoursAsync(hours[1]->LocalId))})
        EXPECT_THAT(Differences(*read, *hours[1]), IsEmpty());
    for (const auto& read : {loaded->Employees[0], Await(tickets.GetEmployeesAsync(crew->LocalId))}) {
        EXPECT_THAT(Differences(*read, *crew), IsEmpty());
        EXPECT_TRUE(read->Employee && read->JobType);
        EXPECT_THAT(Pluck(read->Shifts, &FieldTicketShift::HoursEntryId),
                    ElementsAre(hours[0]->LocalId, hours[1]->LocalId));
    }
    // Without shifts the list must be present and empty, not null, so that callers can loop over
    // it.
    const auto& unknown = *loaded->Employees[1];
    EXPECT_FALSE(unknown.Employee || unknown.JobType || unknown.Shifts.IsNull() || !unknown.Shifts.empty());
    EXPECT_FALSE(Await(tickets.GetEmployeesAsync(NewGuid())) || Await(tickets.GetLineItemAsync(NewGuid())));
}

TEST_F(Tickets, ASaveTakesNamesFromTheChosenRecordsAndKeepsTheOthers)
{
    // CompanyId and CompanyName are left unset here and must come from the chosen record: 5 and
    // "Hawk Oil". The location has a name but no record, and that name must survive the save.
    ticket->Company = Add<Company>(5, [](auto& company) { company.Name = "Hawk Oil"; });
    ticket->JobType = Add<JobType>(6, [](auto& type) { type.JobName = "Logging"; });
    ticket->LocationName = "Odessa";
    EXPECT_EQ(Await(tickets.UpsertAsync(ticket)), ticket);

    const auto loaded = Load();
    EXPECT_EQ(std::tie(loaded->CompanyId, loaded->JobTypeId, loaded->DivisionId), std::tuple(5, 6, 0));
    EXPECT_THAT((std::vector{loaded->CompanyName, loaded->JobTypeName, loaded->LocationName}),
                ElementsAre("Hawk Oil", "Logging", "Odessa"));
}

TEST_F(Tickets, OverlappingSavesMakeOneRowAndLaterEditsStayOut)
{
    // Neither save is awaited before the ticket changes again. Each must store the ticket as it
    // was when called, so "saved" is the last value to arrive, and the second save must find the
    // first one's row instead of adding another.
    auto first = tickets.UpsertAsync(ticket);
    ticket->WellName = "saved";
    auto second = tickets.UpsertAsync(ticket);
    ticket->WellName = "not saved";
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_THAT(Pluck(Await(tickets.GetAsync()), &FieldTicket::WellName), ElementsAre("saved"));
}

TEST_F(Tickets, NeitherHeaderWriteForgetsAnUpload)
{
    ticket->LocalId = NewGuid();
    // A signature update for a ticket that was never stored must not create a row.
    Await(tickets.UpdateSignatureAsync(ticket));
    EXPECT_EQ(Await(tickets.GetCountAsync()), 0);

    Await(tickets.UpsertAsync(ticket));
    // Both copies are read before the other connection sets the server id to 77, so both hold an
    // outdated one. Writing either back must leave the 77 in place; otherwise the ticket would
    // look as if it had never been uploaded.
    const auto editor = Load();
    const auto signer = Load();
    db.Execute("UPDATE FieldTicket SET ServerId = 77");

    Await(tickets.UpsertAsync(editor));
    EXPECT_EQ(Load()->ServerId, 77);
    signer->CustomerSignatureName = "Ada";
    Await(tickets.UpdateSignatureAsync(signer));
    EXPECT_EQ(Load()->ServerId, 77);
    EXPECT_EQ(Load()->CustomerSignatureName, "Ada");
}

TEST_F(Tickets, ALockedFileFailsTheSaveWithItsReasonAndARetrySucceeds)
{
    Await(tickets.UpsertAsync(ticket));
    ticket->WellName = "Hawk 1";
    {
        // The lock ends with this block. Reading works meanwhile and still shows the old, null
        // well name, which proves that the failed save left nothing behind.
        const LockedDatabase lock;
        EXPECT_THAT([&] { Await(tickets.UpsertAsync(ticket)); }, ThrowsMessage<DatabaseError>(HasSubstr("locked")));
        EXPECT_TRUE(Load()->WellName.IsNull());
    }
    Await(tickets.UpsertAsync(ticket));
    EXPECT_EQ(Load()->WellName, "Hawk 1");
}

TEST_F(Tickets, DeletesTakeOnlyWhatTheyName)
{
    SaveFullTicket();
    const auto copy = Await(tickets.CloneAsync(ticket->LocalId, "copy"));
    // In order: tickets, line items, equipment, crew, hours, shifts.
    const auto counts = [&] {
        return std::vector{Stored<FieldTicket>(),         Stored<FieldTicketLineItem>(), Stored<FieldTicketEquipment>(),
                           Stored<FieldTicketEmployee>(), Stored<FieldTicketHours>(),    Stored<FieldTicketShift>()};
    };

    // The trigger makes the removal of the ticket itself fail. The counts must then be those from
    // before, so rows deleted in the same operation have to come back.
    db.Execute("CREATE TRIGGER refuse BEFORE DELETE ON FieldTicket BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(Await(tickets.DeleteWithRowsAsync(copy->LocalId)), DatabaseError);
    EXPECT_THAT(counts(), ElementsAre(2, 2, 2, 2, 4, 4));
    db.Execute("DROP TRIGGER refuse");
    Await(tickets.DeleteWithRowsAsync(copy->LocalId));
    // The copy's rows are gone, but its two shifts remain: the shift count stays at 4.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1, 2, 4));

    // Deleting by the ticket's id takes the header alone. Its line item, equipment and remaining
    // hours row stay, as do the shifts of the deleted crew member.
    Await(tickets.DeleteAsync(ticket->LocalId));
    Await(tickets.DeleteAsync(crew));
    Await(tickets.DeleteAsync(hours[0]));
    EXPECT_THAT(counts(), ElementsAre(0, 1, 1, 0, 1, 4));
}

TEST_F(Tickets, ACloneIsANewDraftThatBillsTheSame)
{
    SaveFullTicket();
    const auto returned = Await(tickets.CloneAsync(ticket->LocalId, "17-10001"));

    // The returned object and the stored ticket are held to the same expectations, so the two
    // cannot drift apart.
    for (const auto& copy : {returned, Await(tickets.GetAsync(returned->LocalId))}) {
        const auto notCopied = AnyOf(StartsWith("CustomerSignature"), StartsWith("KPI"), EndsWith("Email"),
                                     AnyOfArray({"LocalId", "ServerId", "TicketNumber", "Status", "CustomerCoding",
                                                 "CustomerId", "SubmitDescription", "DivisionId"}));
        // Exactly 22 columns may differ from the source, each of them named by notCopied. A new
        // ticket column that the clone leaves out breaks this check until it is listed and
        // counted.
        EXPECT_THAT(Differences(*copy, *ticket), AllOf(SizeIs(22), Each(notCopied)));
        // Compared with a blank ticket, a column from notCopied may differ only if it is LocalId
        // or TicketNumber. The others must therefore be back at their defaults, not merely
        // changed.
        EXPECT_THAT(Differences(*copy, FieldTicket()), Each(AnyOf("LocalId", "TicketNumber", Not(notCopied))));
        EXPECT_EQ(copy->TicketNumber, "17-10001");

        const auto onlyKeys = ElementsAre("LocalId", "ServerId", "TicketId");
        EXPECT_THAT(Differences(*copy->LineItems[0], *line), onlyKeys);
        EXPECT_THAT(Differences(*copy->Equipment[0], *equipment), onlyKeys);
        EXPECT_THAT(Differences(*copy->Hours[1], *hours[1]), onlyKeys);
        EXPECT_THAT(Differences(*copy->Employees[0], *crew), onlyKeys);
        // The copied shifts must point at the copy's own hours rows, in the same order, and not at
        // those of the source.
        EXPECT_EQ(Pluck(copy->Employees[0]->Shifts, &FieldTicketShift::HoursEntryId),
                  Pluck(copy->Hours, &FieldTicketHours::LocalId));
        EXPECT_THAT(Ids(copy->Employees[0]->Shifts), ElementsAre(0, 0));
    }
}

TEST_F(Tickets, ACloneSkipsShiftsOfDeletedHoursAndIsWholeOrAbsent)
{
    EXPECT_THROW(Await(tickets.CloneAsync(NewGuid(), "x")), Error);
    SaveFullTicket();
    // Deleting the hours row leaves its shift behind. The clone has no hours row to link that
    // shift to, so it must carry over just the other one.
    Await(tickets.DeleteAsync(hours[0]));
    const auto copy = Await(tickets.CloneAsync(ticket->LocalId, "x"));
    EXPECT_THAT(Pluck(copy->Employees[0]->Shifts, &FieldTicketShift::HoursEntryId),
                ElementsAre(copy->Hours[0]->LocalId));

    // With shifts refused, the clone fails part-way. The counts of 2 are the source and the copy
    // "x"; nothing of "y" may remain.
    RefuseInserts("FieldTicketShift");
    EXPECT_THROW(Await(tickets.CloneAsync(ticket->LocalId, "y")), DatabaseError);
    EXPECT_EQ(Stored<FieldTicket>(), 2);
    EXPECT_EQ(Stored<FieldTicketLineItem>(), 2);
}

TEST_F(Tickets, TheListFilters)
{
    // Braced initializers are evaluated in order, so the position in ids equals the server id, and
    // the expected lists below name tickets by that number.
    const std::vector<Guid> ids{
        Add<FieldTicket>(0, [](auto& t) { t.TicketNumber = "Hawk-1", t.CompanyId = 5, t.JobTypeName = "Logging"; })
            ->LocalId,
        Add<FieldTicket>(1, [](auto& t) { t.CompanyName = "Hawk Oil", t.CompanyId = 5, t.DivisionId = 2; })->LocalId,
        Add<FieldTicket>(2, [](auto& t) { t.WorkDescription = "100% at Hawk", t.JobTypeId = 3; })->LocalId,
        Add<FieldTicket>(3, [](auto& t) { t.WellName = "Hawk 7", t.LocationId = 4; })->LocalId,
        Add<FieldTicket>(4, [](auto& t) { t.City = "Hawk"; })->LocalId};
    // "Hawk" stands in a different column of each ticket; the city of ticket 4 is not searched.
    // Case matters, "%" is matched literally, and several filters must all hold: company 5 gives 0
    // and 1, and division 2 narrows that to 1.
    const std::pair<std::optional<ListQuery>, std::vector<int>> cases[] = {
        {std::nullopt, {0, 1, 2, 3, 4}},
        {ListQuery(), {0, 1, 2, 3, 4}},
        {ListQuery{.Search = ""}, {0, 1, 2, 3}},
        {ListQuery{.Search = "Hawk"}, {0, 1, 2, 3}},
        {ListQuery{.Search = "hawk"}, {}},
        {ListQuery{.Search = "%"}, {2}},
        {ListQuery{.Company = 5}, {0, 1}},
        {ListQuery{.Division = 2}, {1}},
        {ListQuery{.JobType = 3}, {2}},
        {ListQuery{.Location = 4}, {3}},
        {ListQuery{.Search = "Hawk", .Division = 2, .Company = 5}, {1}}};
    for (int number = 0; const auto& [filter, expected] : cases) {
        std::vector<int> found;
        // A row that is not among the five would give position 5, which no case expects.
        for (const auto& row : Await(tickets.GetFieldTicketListAsync(filter)))
            found.push_back(int(std::ranges::find(ids, row->LocalId) - ids.begin()));
        EXPECT_EQ(found, expected) << "case " << number++;
    }

    // No JobType record is stored here, so the name has to come from the ticket's own column.
    EXPECT_EQ(Await(tickets.GetFieldTicketListAsync({}))[0]->JobTypeJobName, "Logging");
    EXPECT_THAT(Ids(Await(tickets.GetForCustomerAsync(5))), ElementsAre(0, 1));
    EXPECT_THAT(Ids(Await(tickets.GetAsync(Text("")))), ElementsAre(2));
    EXPECT_THAT(Await(tickets.GetAsync(Text())), IsEmpty());
}

TEST_F(Tickets, TheDashboardListsTheNewestUnsentAndStatesAreListedOnce)
{
    // Six tickets with four distinct states. The list keeps the order of first appearance, tells
    // "TX" from "tx", and includes null once.
    const Text states[] = {"TX", "TX", "tx", nullptr, "", nullptr};
    for (int index = 0; index < 6; ++index) {
        // Status and date rise together, so newest first also means the highest status first. Two
        // of the six statuses are left out of the dashboard.
        Add<FieldTicket>(index, [&](auto& t) {
            t.Status = RemoteTicketStatus(index);
            t.TicketDate = DateTime(2024, 3, 1 + index);
            t.State = states[index];
        });
    }
    const auto statuses = [&](int count) {
        return Pluck(Await(tickets.GetDraftTickets(count)), &FieldTicketListItemModel::Status);
    };
    using enum RemoteTicketStatus;
    EXPECT_THAT(statuses(10), ElementsAre(Signed, CorrectionRequired, Pending, Draft));
    EXPECT_THAT(statuses(1), ElementsAre(Signed));
    EXPECT_THAT(statuses(0), IsEmpty());
    EXPECT_THAT(Await(tickets.GetPreviousStates()), ElementsAre("TX", "tx", Text(), ""));
    EXPECT_THAT(Await(tickets.GetPreviousCounties()), ElementsAre(Text()));
}

} // namespace
} // namespace Velq
