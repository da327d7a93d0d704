#pragma once

#include "views/AppWindowPage.h"

#include <map>

namespace Velq {

/// The windows that one page has opened and that are not yet released.
class SecondaryWindows : public QObject
{
public:
    /// Opens the page, which must be an AppWindowPage, in a new window over that of `opener`.
    AppWindowPage& Open(const QWidget& opener, PageId pageType, std::any model);

    /// Brings the newest window to the front. False when none is open.
    bool SwitchToOpenWindow() const;
    /// The same for a window whose page is busy.
    bool SwitchToBusyWindow() const;
    void CloseWindowsIfOpen();

private:
    void ViewControlOnReleased(const ViewLifetimeControl& sender);

    std::map<int, Ref<ViewLifetimeControl>> _openViews;
};

} // namespace Velq
