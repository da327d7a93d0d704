/*
 * Exercises the ticket editing model and its row editors against a real practice store, without a
 * window. The fixture opens one draft; the tests change it through setters or through separate
 * editors that work on copies of its rows, and then compare the model with what is read back from
 * the store. Much of this concerns overlap: edits made during a save, two editors on one row, and
 * writes that fail while the database is locked.
 */
#include "harness/HeadlessApp.h"
#include "harness/PracticeTest.h"
#include "support/LockedDatabase.h"
#include "viewmodels/TicketSavingException.h"
#include "viewmodels/tickets/FieldTicketBuilder.h"
#include "viewmodels/tickets/FieldTicketEmployeeViewModel.h"
#include "viewmodels/tickets/FieldTicketHoursViewModel.h"
#include "viewmodels/tickets/TicketViewModel.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Opens a practice draft: one hours row that its three crew members all worked, two units and four lines.
class TicketEditing : public PracticeTest
{
protected:
    // The device has to be prepared before the headless app starts, and the app has to run before
    // the repository can be asked for the ticket. That is why Headless is an optional, filled here
    // and not in an initializer.
    TicketEditing()
    {
        PrepareDevice();
        Headless.emplace();
        Ticket = Open(Await(Store().GetAsync(Text("Correlated"))).at(0)->LocalId);
    }

    // Runs before the members are destroyed, so work that is still pending finds both the ticket
    // and the app alive.
    ~TicketEditing() override { Settle(); }

    static ITicketRepository& Store() { return App::Repository().Tickets(); }
    Ref<FieldTicket> Stored() const { return Await(Store().GetAsync(Ticket->Id())); }

    // Row editors are given just the ticket's id, so a ticket learns of their saves and removals
    // through this subscription.
    static Ref<TicketViewModel> Open(Guid id)
    {
        auto ticket = Await(TicketViewModel::CreateFromGuid(id));
        ticket->SubscribeToRowUpdates();
        return ticket;
    }

    // The editor gets its own copy of the row. Unsaved changes therefore do not show in the
    // ticket, and two editors on the same row stay independent.
    template <class Editor, class Row>
    Ref<Editor> Edit(const Ref<Row>& row) const
    {
        return New<Editor>(Ticket->Id(), New<Row>(*row));
    }

    // Looked up anew on each call, because the lists of crew and shifts can change between two
    // uses.
    FieldTicketEmployeeShiftViewModel& FirstBox() const { return *Ticket->Employees()[0]->Shifts()[0]; }

    /// Whether the first crew member's box is ticked, how many shifts are stored for them, and the row's crew count.
    std::tuple<bool, int, int> Shift() const
    {
        // Setting a box starts a write that nobody awaits, so the store is read after things have
        // settled. The shift count comes from the store, the tick and the crew count from the open
        // ticket.
        Settle();
        const auto stored = Await(Store().GetEmployeesAsync(Ticket->Employees()[0]->Model()->LocalId));
        return {FirstBox().Selected(), stored->Shifts.size(), *Ticket->Hours()[0]->Employees};
    }

    std::optional<HeadlessApp> Headless;
    Ref<TicketViewModel> Ticket;
};

TEST_F(TicketEditing, EveryHeaderEditMarksTheTicketAndIsSaved)
{
    const MainViewModel& lookups = *App::ViewModel();
    // The order matters in two places: the job type is picked from the list that belongs to the
    // new shop location, and the discount amount is entered before its type.
    const std::function<void()> edits[] = {
        [&] { Ticket->SetCompany(lookups.Companies()[5]); },
        [&] { Ticket->SetShopLocation(lookups.ShopLocations()[1]); },
        [&] { Ticket->SetJobType(Ticket->JobTypes()[0]); },
        [&] { Ticket->SetTicketDate(DateTimeOffset(DateTime(2031, 7, 3, 15))); },
        [&] { Ticket->SetEndDate(DateTimeOffset(DateTime(2031, 7, 4))); },
        [&] { Ticket->SetWellName("Well"); },
        [&] { Ticket->SetCounty("County"); },
        [&] { Ticket->SetState("State"); },
        [&] { Ticket->SetTier1(true); },
        [&] { Ticket->SetSWD(true); },
        [&] { Ticket->SetMileage(7); },
        [&] { Ticket->SetWorkDescription("Work"); },
        [&] { Ticket->SetDiscountAmount(150); },
        [&] { Ticket->SetDiscountType("Percent"); },
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(&edit - edits);
        // Also proves that the save of the previous round cleared the mark; without that, the
        // check after the edit would pass for any setter.
        EXPECT_FALSE(Ticket->IsModified());
        edit();
        EXPECT_TRUE(Ticket->IsModified());
        Await(Ticket->SaveTicketAsync());
    }
    const auto stored = Stored();
    EXPECT_EQ(stored->CompanyName, "Dos Cuervos Petroleum");
    EXPECT_EQ(stored->LocationName, "Carlsbad");
    EXPECT_EQ(Ticket->JobType()->LocationGroup, Ticket->ShopLocation()->LocationGroup);
    // The time of day, 15:00, is dropped from the ticket date.
    EXPECT_EQ(stored->TicketDate, DateTime(2031, 7, 3));
    // The amount went in as 150 and was rescaled when the type became Percent. A ticket's discount
    // may exceed 100%, so it is not cut to 1.
    EXPECT_EQ(stored->DiscountAmount, 1.5_m);
}

TEST_F(TicketEditing, AnEditMadeWhileTheSaveRunsStaysUnsaved)
{
    Ticket->SetWellName("First");
    // The save takes the values as they are at the call. When it finishes, it must not clear the
    // mark, since the name has changed since then.
    auto saving = Ticket->SaveTicketAsync();
    Ticket->SetWellName("Second");
    Await(std::move(saving));
    EXPECT_EQ(Stored()->WellName, "First");
    EXPECT_TRUE(Ticket->IsModified());
}

TEST_F(TicketEditing, AReadOnlyTicketIsNeitherMarkedNorWritten)
{
    // A second object for the same ticket, used to change the store without the open editor
    // noticing.
    const auto behindTheEditor = Stored();
    const auto become = [&](RemoteTicketStatus status) {
        behindTheEditor->Status = status;
        Await(Store().UpsertAsync(behindTheEditor));
    };
    become(RemoteTicketStatus::Pending);
    Ticket = Open(Ticket->Id());
    // The open ticket still says Pending. Had the save below written anything, it would have put
    // that older status back over Submitted.
    become(RemoteTicketStatus::Submitted);

    Ticket->SetMileage(1);
    EXPECT_FALSE(Ticket->IsModified());
    Await(Ticket->SaveTicketAsync());
    EXPECT_EQ(Await(Ticket->CloneTicketAsync())->Status, RemoteTicketStatus::Draft);
    EXPECT_EQ(Stored()->Status, RemoteTicketStatus::Submitted);
}

TEST_F(TicketEditing, ACloneWhoseSaveFailsDrawsNoNumber)
{
    {
        const LockedDatabase locked;
        EXPECT_THAT([&] { Await(Ticket->CloneTicketAsync()); },
                    testing::ThrowsMessage<TicketSavingException>(testing::StartsWith("Unable to clone.")));
    }
    // Had the failed attempt used up a number, this clone would carry a later one.
    EXPECT_EQ(Await(Ticket->CloneTicketAsync())->TicketNumber, "17-10000");
}

TEST_F(TicketEditing, ValidationNamesOnlyTheFirstOmission)
{
    const TicketViewModel blank(New<FieldTicket>());
    FieldTicket& model = *blank.Model();
    // The optional needs a value before the loop can take the address of what it holds.
    model.CompanyId = 0;
    // The order of the pointers is the order in which Validate checks. Each round adds one message
    // and then fills the field it named, so the next round gets one step further.
    for (int* id : {&model.JobTypeId, &*model.CompanyId, &model.LocationId}) {
        EXPECT_FALSE(blank.Validate());
        *id = 1;
    }
    EXPECT_FALSE(blank.Validate());
    model.WellName = "  ";
    EXPECT_TRUE(blank.Validate());
    EXPECT_THAT(Headless->Messages, ElementsAre("Job Type is not selected!", "Company is not selected!",
                                                "Location is not selected!", "Well Name is not specified!"));
}

TEST_F(TicketEditing, ATicketFromALongOrderCoversOneWeek)
{
    const auto order = New<JobOrder>();
    order->JobDate = DateTime(2031, 7, 1);
    // An order of up to seven days keeps its own end. A longer one is cut to the start plus six:
    // July 1 to July 9 gives a ticket that ends on July 7, seven calendar days.
    for (const auto& [orderDays, ticketDays] : {std::pair(7, 7), {8, 6}}) {
        order->EndDate = order->JobDate.AddDays(orderDays);
        EXPECT_EQ(FieldTicketBuilder::CreateFieldTicket(order)->EndDate, order->JobDate.AddDays(ticketDays));
    }
}

TEST_F(TicketEditing, TheListsTakeOnlyWhatWasStoredForThisTicket)
{
    const Decimal before = Ticket->Total();
    // This line belongs to another ticket, so its save must leave the open one untouched.
    Await(New<FieldTicketLineItemViewModel>(NewGuid())->SaveItem());
    EXPECT_FALSE(Ticket->IsModified());

    const auto line = New<FieldTicketLineItemViewModel>(Ticket->Id());
    {
        const LockedDatabase locked;
        EXPECT_ANY_THROW(Await(line->SaveItem()));
    }
    // A failed save must not leave an id behind, or the retry would take the line for one that is
    // already stored.
    EXPECT_TRUE(line->Model()->LocalId.isNull());
    auto saving = line->SaveItem();
    // Comes too late for the save in progress: the line is stored at its initial total of 1, and
    // the ticket grows by 1, not 1000.
    line->SetPrice(1000);
    Await(std::move(saving));
    EXPECT_EQ(Ticket->Total(), before + 1);
    EXPECT_EQ(Pricing::Total(*Stored()), before + 1);
    EXPECT_TRUE(Ticket->IsModified());

    // Two windows on one row: removed in one, then cancelled or saved in the other.
    const auto hours = Edit<FieldTicketHoursViewModel>(Ticket->Hours()[0]);
    Await(Edit<FieldTicketHoursViewModel>(Ticket->Hours()[0])->RemoveItem());
    // Cancelling must not bring back a row that the other window removed, while the save further
    // down does store it again, with its crew shifts.
    Await(hours->ResetItem());
    EXPECT_TRUE(Ticket->Model()->Hours.empty());
    EXPECT_TRUE(Ticket->Employees()[0]->Shifts().IsEmpty());
    Await(hours->SaveItem());
    EXPECT_EQ(Shift(), std::tuple(true, 1, 3));
}

TEST_F(TicketEditing, ATickAlwaysEndsUpAsWhatIsStored)
{
    // The four changes are not awaited, so their writes may overlap; the last one has to win in
    // the store as well.
    for (const bool ticked : {false, true, false, true})
        FirstBox().SetSelected(ticked);
    EXPECT_EQ(Shift(), std::tuple(true, 1, 3));

    // The crew row's editor opened before the box was cleared, and saves after it.
    const auto editor = Edit<FieldTicketEmployeeViewModel>(Ticket->Employees()[0]->Model());
    // The open editor still holds the shift in its copy. Its save must not restore it, and
    // SyncHours runs before the untick has been waited for.
    FirstBox().SetSelected(false);
    Ticket->Employees()[0]->SyncHours(Ticket->Hours().Items());
    Await(editor->SaveItem());
    EXPECT_EQ(Shift(), std::tuple(false, 0, 2));

    {
        const LockedDatabase locked;
        FirstBox().SetSelected(true);
        // Checked while the lock is still held: the write fails, and the box has to fall back to
        // unticked.
        EXPECT_EQ(Shift(), std::tuple(false, 0, 2));
    }
    FirstBox().SetSelected(true);
    EXPECT_EQ(Shift(), std::tuple(true, 1, 3));
}

TEST_F(TicketEditing, ADepartureMovedPastTheArrivalPushesItOn)
{
    const auto row = New<FieldTicketHours>(
        FieldTicketHours{.Arrival = DateTime(2031, 7, 3, 17), .Departure = DateTime(2031, 7, 3, 6)});
    FieldTicketHoursViewModel hours(Ticket->Id(), row);
    // Leaving at 18:00 would fall after the arrival at 17:00, so the arrival moves to twelve hours
    // after the departure, 06:00 on July 4.
    hours.SetDepartureTime(18h);
    EXPECT_EQ(row->Arrival, DateTime(2031, 7, 4, 6));
    // Changing the date keeps the time, 18:00, and pushes the arrival on again. An earlier
    // departure, as set further down, leaves the arrival alone.
    hours.SetDeparture(DateTimeOffset(DateTime(2031, 7, 4)));
    EXPECT_EQ(row->Departure, DateTime(2031, 7, 4, 18));
    EXPECT_EQ(row->Arrival, DateTime(2031, 7, 5, 6));
    hours.SetDeparture(DateTimeOffset(DateTime(2031, 7, 1)));
    EXPECT_EQ(row->Arrival, DateTime(2031, 7, 5, 6));

    hours.SetArrival(hours.Departure());
    // Both ends are now July 1 at 18:00. A row without any duration is refused, and the one stored
    // row stays the only one.
    hours.SetArrivalTime(18h);
    EXPECT_FALSE(Await(hours.SaveItem()));
    EXPECT_EQ(Stored()->Hours.size(), 1u);
}

TEST_F(TicketEditing, AUnitOutlastsAChangeOfCategoryAndReopening)
{
    auto editor = Edit<FieldTicketEquipmentViewModel>(Ticket->Equipments()[0]->Model());
    const Text unit = editor->ItemName();
    editor->SetCategory(App::ViewModel()->Categories().Find([](const auto& kind) { return kind->Name == "Cranes"; }));
    EXPECT_EQ(editor->FilteredItems().Count(), 3);
    Await(editor->SaveItem());

    // Takes the row from the ticket after the save, so the new editor starts from what was saved
    // and not from the first editor's state.
    editor = Edit<FieldTicketEquipmentViewModel>(Ticket->Model()->Equipment.Items().front());
    editor->OnLoaded();
    EXPECT_EQ(editor->CategoryName(), "Cranes");
    EXPECT_EQ(editor->ItemName(), unit);
}

} // namespace
} // namespace Velq
