/*
 * Drives pages, a question dialog, view lifetime and the phone layout through real widgets in a
 * window. The fixture registers two page types on one frame: the first shows its navigation
 * parameter, the second also asks before it is left. The tests act through the frame, the keyboard
 * and the mouse, and call Settle or Eventually where a coroutine or a deletion must run before the
 * state is checked.
 */
#include "KitTest.h"
#include "support/SyncProcess.h"
#include "ui/MobileScreenTrigger.h"
#include "ui/navigation/ContentDialog.h"
#include "ui/navigation/Page.h"
#include "ui/navigation/ViewLifetimeControl.h"

#include <QApplication>
#include <QTest>

namespace Velq {
namespace {

using namespace Testing;

constexpr PageId Plain{"Plain"};
constexpr PageId Asking{"Asking"};

/// Shows its parameter, when the completion it was given, if any, has ended.
struct PlainPage : Page
{
    PlainPage() { Compose({.Heading = title, .Body = Make<Button>("Behind", "Behind")}); }

    Task<> OnNavigatedTo(NavigationEventArgs e) override
    {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // string goes straight to the title.
        if (const auto* load = std::any_cast<Completion<>>(&e.Parameter))
            co_await load->Wait();
        title->setText(e.ParameterAs<QString>());
    }

    TextBlock* title = Title("");
};

struct AskingPage : PlainPage
{
    Task<bool> OnNavigatingFrom(NavigationEventArgs) override
    {
        const ContentDialog question{.Title = "Leave?", .PrimaryButtonText = "Yes", .CloseButtonText = "No"};
        // Escape and the No button both give something other than Primary, which keeps the page.
        co_return co_await question.ShowAsync(this) == ContentDialogResult::Primary;
    }
};

class Navigation : public KitTest
{
protected:
    Navigation()
    {
        Frame::Register<PlainPage>(Plain);
        Frame::Register<AskingPage>(Asking);
        Show(frame);
    }

    Frame* frame = Make<Frame>("");
};

TEST_F(Navigation, AHeldPageKeepsTheHistoryAndTheKeyboardStaysInItsDialog)
{
    frame->Navigate(Plain, QString("first"));
    frame->Navigate(Asking, QString("second"));
    frame->GoBack();
    // The question is still open, so this request is dropped and adds nothing to the history.
    frame->Navigate(Plain, QString("ignored"));
    // Three tabs are more than the two buttons, so the focus has to wrap round inside the dialog.
    for (int presses = 0; presses < 3; ++presses) {
        Press(Qt::Key_Tab);
        EXPECT_TRUE(Find("Dialog")->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_THROW(Click("Behind"), std::runtime_error);
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(TextOf("TitleText"), "second");

    frame->GoBack();
    AnswerDialog("Yes");
    Settle();
    EXPECT_EQ(TextOf("TitleText"), "first");
    EXPECT_FALSE(frame->CanGoBack());
    frame->GoForward();
    EXPECT_EQ(TextOf("TitleText"), "second");
}

TEST_F(Navigation, TheSecondHalfOfADoubleClickDoesNotPressTheNextPagesButton)
{
    int presses = 0;
    const std::function<void()> arrive = [&] {
        frame->Navigate(Plain);
        // Each arrival brings a new button, so it is looked up after Navigate and wired to
        // navigate once more.
        QObject::connect(Find<Button>("Behind"), &Button::clicked, frame, [&] { ++presses, arrive(); });
        QCoreApplication::processEvents();
    };
    arrive();
    Click("Behind");
    // The first half of the double click presses the button and swaps the page; the second half
    // lands on the new button at the same place and must not count. With the single click before,
    // that makes 2.
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, Find("Behind")->mapTo(&Window, QPoint(9, 9)));
    EXPECT_EQ(presses, 2);
}

TEST_F(Navigation, ClosingTheWindowAsksThePage)
{
    Window.SetCloseGuard([this] { return frame->CloseAsync(); });
    frame->Navigate(Asking);
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(Window.isVisible());
        Window.close();
        AnswerDialog(answer);
        Settle();
    }
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(Navigation, APageOutlivesItsFrameUntilItsLoadHasEnded)
{
    const Completion<> load;
    frame->Navigate(Plain, load);
    const QPointer page = frame->Content();
    Window.SetContent(nullptr);
    // A page merely queued for deletion would go here, so its survival shows that the waiting load
    // holds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page);

    load.SetResult();
    EXPECT_TRUE(Eventually([&] { return !page; }));
}

TEST(ViewLifetimeControl, ReleasesOnceWhenTheLastUseHasEnded)
{
    const auto view = ViewLifetimeControl::CreateForCurrentView(std::make_unique<AppWindow>());
    int releases = 0;
    view->Released(view.get(), [&](ViewLifetimeControl&) { ++releases; });
    // The count goes 1, 0, 1 before the event loop runs, so the release due at 0 has to be
    // withdrawn.
    view->StartViewInUse();
    EXPECT_EQ(view->StopViewInUse(), 0);
    EXPECT_EQ(view->StartViewInUse(), 1);
    Settle();
    EXPECT_EQ(releases, 0);

    // The user closes it in the same moment as its opener does.
    view->Window().show();
    view->Window().close();
    view->StopViewInUse();
    Settle();
    EXPECT_EQ(releases, 1);
    EXPECT_THAT([&] { view->StartViewInUse(); }, testing::ThrowsMessage<Error>("This view is being disposed"));
}

TEST_F(Navigation, OnlyAPhoneActivatesTheTriggerAndMovesTheLabels)
{
    auto* trigger = new MobileScreenTrigger(&Window);
    trigger->SetInteractionMode(Device::InteractionMode());
    EXPECT_FALSE(trigger->IsActive());

    const ScopedVariable phone("QT_QUICK_CONTROLS_MOBILE", "1");
    Window.resize(400, 700);
    EXPECT_TRUE(Eventually([&] { return trigger->IsActive(); }));
    auto* bar = Make<CommandBar>("");
    Show(bar);
    EXPECT_TRUE(Eventually([&] { return bar->DefaultLabelPosition() == LabelPosition::Bottom; }));
}

} // namespace
} // namespace Velq
