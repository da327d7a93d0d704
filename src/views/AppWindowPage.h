#pragma once

#include "ui/navigation/Page.h"
#include "ui/navigation/ViewLifetimeControl.h"

namespace Velq {

/// Base of the pages that are shown either in the main frame or alone in a window of their own.
class AppWindowPage : public Page
{
    Q_OBJECT

public:
    /// Tells the page that it has a window of its own. Comes after OnNavigatedTo has begun.
    void SetViewControl(const Ref<ViewLifetimeControl>& viewControl);

    /// The size that its own window opens with, where the screen has the room.
    virtual QSize PreferredWindowSize() const { return {640, 480}; }

    /// True while the page stores something. Ending it then would lose the values if that fails.
    virtual bool IsBusy() const { return false; }

protected:
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;

    /// Keeps the page's own window from being closed while it is busy.
    bool eventFilter(QObject* window, QEvent* event) override;

    /// Ends the page wherever it is shown. A second call does nothing.
    void CloseWindow();

private:
    void ViewLifetimeControl_Released(ViewLifetimeControl& sender);

    /// App::SecondaryViews owns it.
    std::weak_ptr<ViewLifetimeControl> _thisViewControl;
    bool _closing = false;
};

} // namespace Velq
