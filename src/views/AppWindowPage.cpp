#include "views/AppWindowPage.h"

#include "services/App.h"

namespace Velq {

void AppWindowPage::SetViewControl(const Ref<ViewLifetimeControl>& viewControl)
{
    _thisViewControl = viewControl;
    viewControl->Released(this, [this](ViewLifetimeControl& sender) { ViewLifetimeControl_Released(sender); });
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
