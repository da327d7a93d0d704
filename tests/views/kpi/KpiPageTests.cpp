/*
 * Works through the KPI questionnaire as a user does: answers are entered, saved, and read again
 * after the page has been left and reopened. The fixture takes the id of the stored ticket, and
 * its helpers find categories by name and fields by the position of their section. The later tests
 * cover rejected input, unsaved answers when the page is left or the store is locked, and tickets,
 * job types and sections that cannot be found.
 */
#include "harness/AppTest.h"
#include "harness/StoredTickets.h"
#include "support/LockedDatabase.h"

#include <QToolTip>

namespace Velq {
namespace {

using namespace Testing;
using testing::ElementsAre;

class KpiScreen : public AppTest
{
protected:
    void SetUp() override
    {
        StartInTheField();
        Id = StoredTicket()->LocalId;
    }

    // Passes through the dashboard so that the questionnaire is loaded from the store again and
    // not merely shown again.
    void Reopen() const
    {
        Open(Pages::Dashboard);
        Open(Pages::Kpi, Id);
    }

    // The boxes share one object name and differ in their accessible name. The name has to exist,
    // since the result of the search is dereferenced unchecked.
    static QWidget* Category(const QString& name)
    {
        const QWidgetList boxes = FindAll("Category");
        return *std::ranges::find(boxes, name, &QWidget::accessibleName);
    }

    // Sections are added and removed after a category changes, so pending work and events are
    // dealt with before the names are collected.
    static QStringList SectionNames()
    {
        Settle();
        QCoreApplication::processEvents();
        QStringList names;
        for (QWidget* name : FindAll("SectionName"))
            names += TextOf(name);
        return names;
    }

    // Sections repeat the same object names, so the lookup is confined to one section. Positions
    // count from zero in the order on the page.
    static QWidget* InSection(int section, const char* name) { return Find(name, FindAll("KpiSection").at(section)); }
    // Reads the Qt property by name, which works for check boxes and radio buttons alike. A widget
    // without that property counts as unchecked.
    static bool IsChecked(Target box) { return box.Widget->property("checked").toBool(); }

    Guid Id;
};

TEST_F(KpiScreen, IsAnsweredSavedAndReopened)
{
    Open(Pages::Kpi, Id);
    EXPECT_TRUE(IsChecked("OnTime") && IsChecked(Category("Perforating")));
    EXPECT_THAT(SectionNames(), ElementsAre("Cased Hole", "Cased Hole - Perforating"));
    EXPECT_FALSE(Find("SaveButton")->isEnabled());
    Reopen();
    EXPECT_EQ(StoredKpi(), nullptr) << "an untouched questionnaire is not stored";

    // The box starts ticked, so this click unticks it and makes the answers about the delay
    // matter.
    Click("OnTime");
    Fill("HowLate", "130");
    Fill("HowLateExplanation", "Lease road washed out");
    // Digits without a colon are read with the last two as minutes: 130 becomes 1:30.
    EXPECT_EQ(TextOf("HowLate"), "1:30");
    Inspect(&MainWindow(), "kpi");

    Choose(InSection(1, "PrimaryTool"), "Addressable Firing Head");
    // Neither answer is preset, so an unanswered question can be told from a No.
    EXPECT_FALSE(IsChecked(Find("Yes", InSection(1, "ToolFail"))) || IsChecked(Find("No", InSection(1, "ToolFail"))));
    Click(Find("Yes", InSection(1, "ToolFail")));
    Click(Find("No", InSection(1, "ToolFail")));
    Click(Find("Yes", InSection(1, "Question")));
    Choose(InSection(1, "ListValue"), "Wiring");
    // The minus, the letter and the second point are refused as they are typed, which leaves 12.5.
    Fill(InSection(1, "NumberValue"), "-x12.5.");
    EXPECT_EQ(TextOf(InSection(1, "NumberValue")), "12.5");
    Inspect(&MainWindow(), "kpi-sections");
    Click("AddSectionButton");
    // The new section has to be scrolled into view as well as created; a widget outside the
    // visible part has an empty visible region.
    EXPECT_TRUE(Eventually(
        [] { return FindAll("KpiSection").size() == 3 && !InSection(2, "SectionName")->visibleRegion().isEmpty(); }));
    Fill(InSection(2, "DetailValue"), "Second run");
    Click("SaveButton");
    Settle();
    EXPECT_FALSE(Find("SaveButton")->isEnabled());
    EXPECT_FALSE(InSection(2, "DetailValue")->visibleRegion().isEmpty()) << "saving must not scroll the page";

    Reopen();
    EXPECT_FALSE(IsChecked("OnTime") || Find("SaveButton")->isEnabled());
    EXPECT_EQ(TextOf("HowLateExplanation"), "Lease road washed out");
    EXPECT_EQ(TextOf(InSection(1, "PrimaryTool")), "Addressable Firing Head");
    EXPECT_TRUE(IsChecked(Find("No", InSection(1, "ToolFail"))) && IsChecked(Find("Yes", InSection(1, "Question"))));
    EXPECT_EQ(TextOf(InSection(1, "ListValue")), "Wiring");
    EXPECT_EQ(TextOf(InSection(2, "DetailValue")), "Second run");
    // Clearing the box does not clear the answer: on leaving it, the stored 12.5 comes back.
    Fill(InSection(1, "NumberValue"), "");
    Press(Qt::Key_Tab);
    EXPECT_EQ(TextOf(InSection(1, "NumberValue")), "12.5");
    EXPECT_EQ(StoredKpi()->JobTypes.size(), 1);
}

TEST_F(KpiScreen, TextThatIsNotUnderstoodKeepsTheAnswerAndSaysWhy)
{
    Open(Pages::Kpi, Id);
    // Tab leaves the box, and that is when the text is judged. An older tooltip is hidden first so
    // that it cannot be taken for the answer to this entry.
    const auto enter = [](Target box, const QString& typed) {
        QToolTip::hideText();
        Fill(box, typed);
        Press(Qt::Key_Tab);
        return TextOf(box) + (QToolTip::isVisible() ? " | " + QToolTip::text() : "");
    };
    EXPECT_EQ(enter("HowLate", "130"), "1:30");
    // A negative time, a word and 75 minutes are all refused, and the last good value, 1:30,
    // stays.
    for (const char* typed : {"-1:30", "-5", "soon", "1:75"})
        EXPECT_EQ(enter("HowLate", typed), "1:30 | That was not understood, so 1:30 is kept.") << typed;
    EXPECT_EQ(enter("NPTCustomer", "-0:30"), "0:00 | That was not understood, so 0:00 is kept.");

    QWidget* number = InSection(1, "NumberValue");
    // A comma is accepted as a group separator but not as a decimal one, so 12,50 is not read as
    // twelve and a half.
    EXPECT_EQ(enter(number, "12,50"), " | That was not understood, so the box stays empty.");
    Fill(number, "1,000");
    EXPECT_EQ(TextOf(number), "1,000") << "a group separator is taken while it is typed";
    Press(Qt::Key_Tab);
    EXPECT_EQ(TextOf(number), "1000");
    for (const char* typed : {"12,50", "1,0", "1,"})
        EXPECT_EQ(enter(number, typed), "1000 | That was not understood, so 1000 is kept.") << typed;
    // A group takes three digits, so the fourth zero is refused while typing.
    Fill(number, "1,0000");
    EXPECT_EQ(TextOf(number), "1,000");
    // An emptied box falls back to 1000 without a tooltip, since nothing was misunderstood.
    EXPECT_EQ(enter(number, ""), "1000");

    Click("SaveButton");
    Settle();
    std::vector<Decimal> numbers;
    const auto stored = StoredKpi();
    // 1:30 is stored as the tick count of 90 minutes.
    EXPECT_EQ(stored->HowLateTicks, TimeSpan(std::chrono::minutes(90)).count());
    for (const auto& section : stored->Sections) {
        // Collects the numbers from all sections; a box that was never filled has no value. One
        // entry shows that no rejected text was stored.
        for (const auto& field : section->Fields) {
            if (field->NumberValue)
                numbers.push_back(*field->NumberValue);
        }
    }
    EXPECT_THAT(numbers, ElementsAre(1000));
}

TEST_F(KpiScreen, AnUntickedCategoryStaysAway)
{
    Open(Pages::Kpi, Id);
    // The first round ticks the category, the second unticks it. Both the box and its section have
    // to follow after reopening.
    for (const bool ticked : {true, false}) {
        Click(Category("Logging"));
        Click("SaveButton");
        Settle();
        Reopen();
        EXPECT_EQ(IsChecked(Category("Logging")), ticked);
        EXPECT_EQ(SectionNames().contains("Cased Hole - Logging"), ticked);
    }
}

TEST_F(KpiScreen, AnswersAreNeverLostWithoutConsent)
{
    Open(Pages::Kpi, Id);
    Fill("FluidAmount", "2 bbl");
    Click("DashboardMenuItem");
    EXPECT_THAT(AnswerDialog("Cancel"), HasText("Save changes to KPI # 12-10458?"));
    {
        const LockedDatabase locked;
        Click("SubmitButton");
        // The lock makes the save behind Submit fail. Leaving then asks about the changes, and
        // choosing Save fails a second time, hence three dialogs in a row.
        EXPECT_THAT(AnswerDialog("OK"), HasText("There was an error saving your KPI Entry:\nUnable to save."));
        AnswerDialog("Save");
        AnswerDialog("OK");
        Settle();
    }
    // After two failed saves the page is still open and the answer is still in its box.
    EXPECT_EQ(TextOf("FluidAmount"), "2 bbl");
    Click("DashboardMenuItem");
    AnswerDialog("Save");
    WaitForPage(Pages::Dashboard);

    Open(Pages::Kpi, Id);
    Fill("FluidAmount", "3 bbl");
    Click("RefreshButton");
    // Refreshing without saving drops 3 bbl and loads the 2 bbl saved before.
    AnswerDialog("Don't save");
    Settle();
    EXPECT_EQ(TextOf("FluidAmount"), "2 bbl");
    Click("TicketButton");
    WaitForPage(Pages::TicketDetail);
}

TEST_F(KpiScreen, CopesWithWhatIsNotThere)
{
    // Every attempt has to end on the dashboard; what differs is whether a message is left there.
    const auto attempt = [this](PageId page, Guid id) {
        App::NavigateTo(page, id);
        WaitForPage(Pages::Dashboard);
        return StatusMessage();
    };
    ChangeStoredTicket([](FieldTicket& ticket) { ticket.JobTypeId = 0; });
    // The quiet cases come first and are compared with this message. After a case that reports
    // something, the comparison would no longer hold.
    const QString before = StatusMessage();
    EXPECT_EQ(attempt(Pages::Kpi, Id), before);
    EXPECT_EQ(attempt(Pages::TicketSubmit, NewGuid()), before);
    EXPECT_THAT(attempt(Pages::TicketSubmit, Guid()), HasText("e.Parameter"));
    EXPECT_EQ(attempt(Pages::Kpi, NewGuid()), "Could not find ticket!");
    // The id is valid, but this page expects something other than an id as its parameter.
    EXPECT_THAT(attempt(Pages::TicketSign, Id), HasText("e.Parameter"));

    // A job type and a section that the store does not know.
    ChangeStoredTicket([](FieldTicket& ticket) { ticket.JobTypeId = 9999; });
    const auto entry = New<KPIEntry>(KPIEntry{.FieldTicketId = Id});
    entry->Sections.Add(New<KPISectionEntry>(KPISectionEntry{.SectionConfigId = 9999}));
    Await(App::Repository().Tickets().UpsertAsync(entry));
    Open(Pages::Kpi, Id);
    // The unknown section is not displayed.
    EXPECT_TRUE(SectionNames().isEmpty());
    Click(Category("Logging"));
    Click("SaveButton");
    Settle();
    // Saving another change must keep the section that the page could not show.
    EXPECT_EQ(StoredKpi()->Sections[0]->SectionConfigId, 9999);
}

} // namespace
} // namespace Velq
