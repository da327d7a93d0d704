#include "views/AppWindowPage.h"

#include "services/App.h"

#include <QEvent>

namespace Velq {

void AppWindowPage::SetViewControl(const Ref<ViewLifetimeControl>& viewControl)
{
    _thisViewControl = viewControl;
    viewControl->Released(this, [this](ViewLifetimeControl& sender) { ViewLifetimeControl_Released(sender); });
    viewControl->Window().installEventFilter(this);
}

bool AppWindowPage::eventFilter(QObject*, QEvent* event)
{
    const auto viewControl = _thisViewControl.lock();
    if (event->type() != QEvent::Close || !IsBusy() || !viewControl || viewControl->IsReleased())
        return false;
    event->ignore();
    return true;
}

Task<bool> AppWindowPage::OnNavigatingFrom(NavigationEventArgs)
{
    // The save itself then closes this page, or keeps it.
    co_return _closing || !IsBusy();
}

void AppWindowPage::CloseWindow()
{
    if (std::exchange(_closing, true))
        return;
    // By where the page is, not by the setting, which may have changed since it was opened.
    const auto viewControl = _thisViewControl.lock();
    if (!viewControl)
        GoBack();
    else if (!viewControl->IsReleased())
        viewControl->StopViewInUse();
}

void AppWindowPage::ViewLifetimeControl_Released(ViewLifetimeControl& sender)
{
    App::Current().SecondaryViews.Remove(_thisViewControl.lock());
    sender.Window().close();
}

} // namespace Velq
