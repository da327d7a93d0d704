#pragma once

#include "services/IShell.h"
#include "ui/controls/Button.h"
#include "ui/navigation/AppWindow.h"
#include "ui/navigation/Frame.h"

#include <QPointer>

namespace Velq {

class StatusBar;

/// The content of the main window: the navigation rail, the frame that shows the pages, and the status bar.
class AppShell : public QWidget, public IShell
{
    Q_OBJECT

public:
    static constexpr auto DashboardLabel = "Dashboard";
    static constexpr auto OrderListLabel = "Job Orders";
    static constexpr auto TicketListLabel = "Field Tickets";
    static constexpr auto TicketCreateLabel = "Create Field Ticket";
    static constexpr auto PricebookLabel = "Pricebook";

    AppShell();
    ~AppShell() override;

    Frame& AppFrame() const { return *frame; }

    void UpdateStatus(const QString& strMessage, NotifyType type) override;
    void Navigate(PageId page, std::any parameter) override;
    Task<> ConfirmAsync(Confirmation question) override;

    /// Shows the price book in a window of its own, unless one is open already.
    void OpenPricebookWindow();

    /// Fills the screen with the main window, or gives it an ordinary size, as the setting says.
    static void MaximizeWindowOnLoad(QWidget& mainWindow);

private:
    struct MenuItem
    {
        PageId Page;
        Button* Entry;
    };

    Button* AddMenuItem(const char* name, const QString& label, const QString& icon, PageId page);
    void Select(PageId page);

    void NavigationView_ItemInvoked(PageId page);
    void NavigationView_BackRequested();
    void OnNavigatingToPage(const NavigationEventArgs& e);
    void ViewVelqNavPaneButton_Tapped();

    Frame* frame;
    StatusBar* StatusPanel;
    std::vector<MenuItem> _menu;
    /// The menu's last choice. Its entry is selected when the page that is left has agreed.
    PageId _chosen;
    QPointer<AppWindow> _appWindow;
};

} // namespace Velq
