/*
 * Exercises the input controls as a user would, by typing, clicking, scrolling and moving the
 * focus, mostly while they are bound to a small Job model. Two-way bindings carry values in both
 * directions, and the tests pin down when a value is handed over: a text box waits until it is
 * left, a number box does so at each keystroke. Other cases cover input that must be refused and
 * values that must survive a change around them.
 */
#include "KitTest.h"
#include "model/ReferenceData.h"
#include "ui/Bindings.h"
#include "ui/Focus.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/CollapsibleSearchBox.h"
#include "ui/controls/NumberBox.h"
#include "ui/controls/Pickers.h"
#include "ui/controls/Toggles.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

namespace Velq {
namespace {

using namespace Testing;

struct Job : BindableBase
{
    // The flag is or-ed, so once true it stays true, and it is announced after it was updated,
    // whether or not the text changed.
    void SetWell(const Text& value) { IsModified |= Set(Well, value, "Well"), OnPropertyChanged("IsModified"); }
    // An absent number is stored as 0, which is what an emptied box leads to.
    void SetPrice(std::optional<double> value) { Set(Price, value.value_or(0), "Price"); }
    void SetCustomer(Ref<Company> value) { Set(Customer, std::move(value), "Customer"); }

    Text Well;
    double Price = 0;
    Ref<Company> Customer;
    bool IsModified = false;
};

Ref<Company> Customer(int id, const QString& name)
{
    auto company = New<Company>();
    company->ServerId = id;
    company->Name = name;
    return company;
}

class Inputs : public KitTest
{
protected:
    // Declared before bind, which is built from it.
    const Ref<Job> job = New<Job>();
    Bindings<Job> bind{job};
};

TEST_F(Inputs, TypedTextSurvivesOtherChangesAndReachesAButtonThatIsStillDisabled)
{
    auto* well = Make<TextBox>("Well");
    auto* save = Make<Button>("Save", "Save");
    Show(Column({well, save}));
    bind.TwoWay(well, &Job::Well, &Job::SetWell);
    bind.Enabled(save, &Job::IsModified);
    Text saved;
    QObject::connect(save, &Button::clicked, save, [&] { saved = job->Well; });

    Fill(well, "Hawk 1H");
    // The price notification must not make the binding refresh the text box, whose typed text has
    // not reached the job yet.
    job->SetPrice(5);
    EXPECT_TRUE(job->Well.IsNull());
    EXPECT_FALSE(save->isEnabled());
    // The click takes the focus from the text box, which hands over its text; that sets IsModified
    // and enables the button in time for this same click to count.
    Click(save);
    EXPECT_EQ(saved, Text("Hawk 1H"));
}

TEST_F(Inputs, ANumberBoxHandsOverEachKeystrokeAndTakesOnlyNumbersThatFit)
{
    auto* price = Make<NumberBox>("Price", NumberBox::Options{.Places = 2, .Maximum = 1e14});
    Show(Column({price, Make<TextBox>("Other")}));
    bind.TwoWay(price, &Job::Price, &Job::SetPrice);

    // Each case holds what is typed, the value before the box is left and the text shown after.
    // The letters of 1e9x are refused, leaving 19. Two places are a minimum for display, so 0.125
    // keeps three. The row of nines stops after fourteen digits, since a fifteenth would exceed
    // 1e14.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"1.05", 1.05, "1.05"},    {"-.5", -0.5, "-0.50"},
        {"1e9x", 19, "19.00"},     {"", 0, "0.00"},
        {"0.125", 0.125, "0.125"}, {"99999999999999999999", 99999999999999, "99999999999999.00"}};
    for (const auto& [typed, value, shown] : cases) {
        Fill(price, typed);
        EXPECT_EQ(job->Price, value) << typed;
        Press(Qt::Key_Tab);
        EXPECT_EQ(price->text(), shown);
    }
    // What is shown must stay editable, however long it has become.
    Click(price);
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    // The last case left 99999999999999.00; taking one character off each end leaves thirteen
    // nines before the point.
    EXPECT_EQ(job->Price, 9999999999999);
}

TEST_F(Inputs, AStoredNumberOutOfRangeDoesNotOpenTheBoxToLetters)
{
    auto* percent = Make<NumberBox>("Percent", NumberBox::Options{.Minimum = 0, .Maximum = 100});
    Show(percent);
    // Stored past the box's maximum before it is bound, as old data might be.
    job->Price = 1500;
    bind.TwoWay(percent, &Job::Price, &Job::SetPrice);
    percent->setFocus();
    Press(Qt::Key_End);
    Type("x");
    EXPECT_EQ(job->Price, 1500);
    Press(Qt::Key_Backspace);
    // The first Backspace leaves 150, still above 100, and must be allowed, as otherwise 15 could
    // not be reached by deleting.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(job->Price, 15);
}

TEST_F(Inputs, ATimePickerTakesEveryHourOfTheDay)
{
    auto* picker = Make<TimePicker>("Time");
    Show(picker);
    // In minutes since midnight: 0:00, 2:30, 14:30 and 23:59, so both ends of the day are covered.
    for (const int minutes : {0, 150, 14 * 60 + 30, 23 * 60 + 59}) {
        picker->SetValue(std::chrono::minutes(minutes));
        EXPECT_EQ(picker->Value(), std::chrono::minutes(minutes));
    }
}

TEST_F(Inputs, PickersTakeWhatIsTypedOrKeepTheirValue)
{
    auto* time = Make<TimePicker>("Time");
    auto* date = Make<DatePicker>("Date");
    Show(Panel(Column({time, date, Make<TextBox>("Last")})));
    // 12a means midnight, 830 means 8:30, and 3-4 takes its year from the date already set. The
    // entries 2/30/2024, 25:00 and soon name no valid value, so the pickers go back to what they
    // held.
    const std::tuple<const char*, QTime, const char*, QDate> cases[] = {
        {"3:20 PM", {15, 20}, "12/26/26", {2026, 12, 26}},
        {"18:30", {18, 30}, "1/2/2025", {2025, 1, 2}},
        {"12a", {0, 0}, "3-4", {2024, 3, 4}},
        {"830", {8, 30}, "2/30/2024", {2024, 7, 3}},
        {"25:00", {6, 0}, "soon", {2024, 7, 3}},
    };
    for (const auto& [typedTime, wantedTime, typedDate, wantedDate] : cases) {
        SCOPED_TRACE(typedTime);
        // Reset in each round, so that a kept value cannot be mistaken for one left over from the
        // round before.
        time->SetValue(std::chrono::hours(6));
        date->SetValue(DateTimeOffset(DateTime(2024, 7, 3)));
        Click("Time");
        for (const char* typed : {typedTime, typedDate}) {
            Type(typed);
            // Tab both hands over the typed text and moves on, from time to date and then to Last,
            // so each picker must be a single stop.
            Press(Qt::Key_Tab);
        }
        EXPECT_EQ(time->time(), wantedTime);
        EXPECT_EQ(date->date(), wantedDate);
        EXPECT_EQ(date->text(), wantedDate.toString("M/d/yyyy"));
        EXPECT_TRUE(Find("Last")->hasFocus());
    }
}

TEST_F(Inputs, AChoiceIsMatchedByIdAndOutlastsItsList)
{
    ObservableCollection<Ref<Company>> customers;
    auto* box = Make<ChoiceBox<Ref<Company>>>("Customer", &Company::Name);
    Show(box);
    box->SetItems(&customers);
    bind.TwoWay(box, &Job::Customer, &Job::SetCustomer);
    customers.Add(Customer(1, "Apex"));
    customers.Add(Customer(2, "Basin"));
    EXPECT_EQ(TextOf(box), "");

    Choose(box, "Basin");
    const Ref<Company> chosen = job->Customer;
    // The box goes blank because the chosen row is no longer listed, but the job keeps its
    // customer.
    customers.RemoveAt(1);
    EXPECT_EQ(TextOf(box), "");
    // The new row with id 2 is another object with another name. The box finds it by id and shows
    // Basin Oil, while the job still holds the object chosen earlier, since a refreshed list is
    // not a choice by the user.
    customers.Assign({Customer(3, "Caprock"), Customer(1, "Apex"), Customer(2, "Basin Oil")});
    EXPECT_EQ(TextOf(box), "Basin Oil");
    EXPECT_EQ(job->Customer, chosen);

    // Typing selects the entry that begins with these letters, Caprock, and this does reach the
    // job.
    Type("ca");
    EXPECT_EQ(job->Customer->ServerId, 3);
}

TEST_F(Inputs, TheWheelAndAFingerScrollThePageAndChangeNothing)
{
    auto* date = Make<DatePicker>("Date");
    auto* choice = Make<ChoiceBox<Text>>("Choice");
    auto* tick = Make<CheckBox>("Tick", "Tier 1");
    auto* filler = Make<QWidget>("");
    // Much taller than the window, so that the page has something to scroll.
    filler->setFixedHeight(3000);
    QScrollArea* page = Scrolling(Column({Make<TextBox>("First"), date, choice, tick, filler}));
    Show(page);
    choice->SetFixedItems({"a", "b"});
    choice->SetValue("a");
    date->SetValue(DateTimeOffset(DateTime(2024, 7, 3)));
    Click("First");

    for (QWidget* box : QWidgetList{date, choice}) {
        // The focused box is the one most likely to take the wheel for itself and change its
        // value.
        box->setFocus();
        const QPoint place = box->mapTo(&Window, QPoint(20, 20));
        QWheelEvent wheel(place, Window.mapToGlobal(place), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        // Marked as coming from the system and sent to the window, the event takes the route of a
        // real wheel turn rather than going straight to the box.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(Window.windowHandle(), &wheel);
        EXPECT_GT(page->verticalScrollBar()->value(), 0);
        // Back to the top, so that the next box is checked from zero and the drag below starts
        // from a known position.
        page->verticalScrollBar()->setValue(0);
    }
    EXPECT_EQ(date->date(), QDate(2024, 7, 3));
    EXPECT_EQ(choice->Value(), Text("a"));

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint start = tick->mapTo(&Window, QPoint(10, 20));
    QTest::touchEvent(Window.windowHandle(), screen.get()).press(0, start);
    // The finger lands on the check box and moves up 60 pixels: the page must scroll by just that
    // much, and the release must not tick the box.
    QTest::touchEvent(Window.windowHandle(), screen.get()).move(0, start - QPoint(0, 60));
    QTest::touchEvent(Window.windowHandle(), screen.get()).release(0, start - QPoint(0, 60));
    EXPECT_EQ(page->verticalScrollBar()->value(), 60);
    EXPECT_FALSE(tick->isChecked());
}

TEST_F(Inputs, TabFollowsTheLayoutAndArrowsMoveTheFocusOnlyWhenUnused)
{
    auto* below = Make<Button>("Below", "Below");
    auto* right = Make<CheckBox>("Right", "Right");
    auto* left = Make<TextBox>("Left");
    Show(Scrolling(Column({Row({left, right}), below, Stretch()})));
    Fill(left, "ab");

    // The first Left only moves the caret within ab, so the focus stays. Tab goes through the row,
    // then below, and wraps around. Down has no use in a one-line box and therefore moves the
    // focus, as do the gamepad and navigation keys.
    const std::pair<int, QWidget*> steps[] = {
        {Qt::Key_Left, left},  {Qt::Key_Tab, right},      {Qt::Key_Tab, below},         {Qt::Key_Tab, left},
        {Qt::Key_Down, below}, {Key_GamepadDPadUp, left}, {Key_NavigationRight, right}, {Qt::Key_Left, left}};
    for (const auto& [key, focused] : steps) {
        Press(key);
        EXPECT_EQ(QApplication::focusWidget(), focused) << key;
    }
}

TEST_F(Inputs, ASearchBoxSuggestsAndCollapsesInANarrowWindow)
{
    auto* search = Make<CollapsibleSearchBox>("Search", 600, 240);
    Show(Column({search, Make<TextBox>("Other"), Stretch()}));
    AutoSuggestBox* box = search->AutoSuggestBox();
    ObservableCollection<Text> suggestions;
    box->SetItems(&suggestions, [](const Text& text) { return Suggestion{text.OrEmpty(), text.OrEmpty()}; });
    QStringList submitted;
    QObject::connect(box, &AutoSuggestBox::TextTyped, box, [&](const QString& text) {
        suggestions.Assign({text + " one", text + " two"});
    });
    QObject::connect(box, &AutoSuggestBox::QuerySubmitted, box, [&](const QString& text) { submitted += text; });

    // The line break submits x at once. Typing y makes it xy, whose second suggestion is picked by
    // pressing Down twice and submitted by Return.
    Fill(box, "x\n");
    Type("y");
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        Press(key);
    EXPECT_EQ(submitted, QStringList({"x", "xy two"}));
    EXPECT_FALSE(IsShown("SuggestionList"));

    const auto becomes = [&](int width) { return Eventually([&] { return search->width() == width; }); };
    Click("Other");
    Window.resize(600, 400);
    // A width of exactly 600 still counts as narrow, while 601 below does not. The box shrinks to
    // 32 only once it has lost the focus, hence the click on Other first.
    EXPECT_TRUE(becomes(32));
    Click("searchButton");
    EXPECT_TRUE(becomes(240) && box->hasFocus());
    // Its own menu takes the focus for a moment only; what it does goes into the box.
    QGuiApplication::clipboard()->setText("Hawk");
    // The menu's brief hold on the focus must not collapse the box. The pasted text goes in at the
    // caret, after xy two, and counts as typed, so suggestions appear.
    ClickMenu(box, "Paste");
    EXPECT_EQ(box->text(), "xy twoHawk");
    EXPECT_TRUE(search->width() == 240 && box->isVisible() && box->hasFocus());
    EXPECT_TRUE(IsShown("SuggestionList"));
    Press(Qt::Key_Escape);
    Click("Other");
    EXPECT_TRUE(becomes(32));
    Window.resize(601, 400);
    EXPECT_TRUE(becomes(240));
}

} // namespace
} // namespace Velq
