/*
 * Opens pages in windows of their own and keeps track of them until they are released. Open builds
 * window, frame and page in turn, and registers the view control with App and in the map here only
 * after the page has proved to be of the right type. The other public methods work on that map. A
 * release removes the entry and gives the keyboard back to the opener's window.
 */
#include "views/SecondaryWindows.h"

#include "services/App.h"

#include <QScreen>
#include <QWindow>

namespace Velq {
namespace {

/// Over the middle of the opener's window, and all on screen with room for a title bar.
QRect PlaceFor(QSize preferred, const QWidget& opener)
{
    // setGeometry places a window without its frame, so the usable area starts four gaps lower to
    // leave the title bar on screen.
    const QRect screen = opener.screen()->availableGeometry().adjusted(0, 4 * Theme::Gap, 0, 0);
    QRect place({}, preferred.boundedTo(screen.size()));
    place.moveCenter(opener.window()->geometry().center());
    // QRect::right() is x + width - 1, hence the + 1: on a screen from 0 to 1919, a window 640
    // wide may start at 1919 + 1 - 640 = 1280 at most. The size was bounded above, so the upper
    // limit cannot fall below the lower one, which std::clamp requires.
    place.moveTo(std::clamp(place.x(), screen.x(), screen.right() + 1 - place.width()),
                 std::clamp(place.y(), screen.y(), screen.bottom() + 1 - place.height()));
    return place;
}

} // namespace

AppWindowPage& SecondaryWindows::Open(const QWidget& opener, PageId pageType, std::any model)
{
    const auto viewControl = ViewLifetimeControl::CreateForCurrentView(std::make_unique<AppWindow>());
    viewControl->SetTitle("");
    viewControl->StartViewInUse();

    AppWindow& window = viewControl->Window();
    auto* frame = Make<Frame>("frame");
    window.SetContent(frame);
    frame->Navigate(pageType, std::move(model), Transition::Suppress);
    // Null both when no page was loaded and when it is not an AppWindowPage. Nothing is registered
    // yet, so the throw leaves no entry behind.
    auto* page = qobject_cast<AppWindowPage*>(frame->Content());
    if (!page)
        throw Error("Failed to load Page " + pageType.ToString());
    page->SetViewControl(viewControl);

    App::Current().SecondaryViews.Add(viewControl);
    _openViews[viewControl->Id()] = viewControl;
    // The QPointer becomes null if the opener's window is destroyed first, so the handler can test
    // it.
    viewControl->Released(this, [this, home = QPointer(opener.window())](const ViewLifetimeControl& sender) {
        ViewControlOnReleased(sender);
        // The keyboard goes back to where the crew was, whatever the window manager would choose.
        if (home && home->isVisible())
            home->activateWindow();
    });

    window.setGeometry(PlaceFor(page->PreferredWindowSize(), opener));
    // Otherwise one click on the maximised opener buries it, with whatever was typed.
    window.setWindowFlags(Qt::Dialog);
    // windowHandle() is null until the native window exists, so that is created before the
    // transient parent is set.
    window.createWinId();
    window.windowHandle()->setTransientParent(opener.window()->windowHandle());
    window.Activate();
    return *page;
}

bool SecondaryWindows::SwitchToOpenWindow() const
{
    // The map is sorted by id, so its last entry is the newest window as long as ids rise.
    if (!_openViews.empty())
        _openViews.rbegin()->second->Window().Activate();
    return !_openViews.empty();
}

bool SecondaryWindows::SwitchToBusyWindow() const
{
    for (const auto& [id, viewControl] : _openViews) {
        // With several busy windows, the one with the lowest id comes to the front.
        if (const auto* page = viewControl->Window().findChild<AppWindowPage*>(); page && page->IsBusy()) {
            viewControl->Window().Activate();
            return true;
        }
    }
    return false;
}

void SecondaryWindows::CloseWindowsIfOpen()
{
    for (const auto& [id, viewControl] : _openViews)
        viewControl->StopViewInUse();
}

void SecondaryWindows::ViewControlOnReleased(const ViewLifetimeControl& sender)
{
    _openViews.erase(sender.Id());
}

} // namespace Velq
