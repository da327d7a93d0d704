/*
 * Puts the navigation rail beside the frame that shows the pages, with the status panel below the
 * frame, and offers pages a confirmation dialog, a file picker and the separate pricebook window.
 * A click on a rail entry goes to NavigationView_ItemInvoked, which picks the login page, the
 * separate window or a page in the frame. The frame then reports Navigating, and
 * OnNavigatingToPage decides which entry is marked. _chosen carries the clicked page from the
 * first step to the second.
 */
#include "views/shell/AppShell.h"

#include "core/Log.h"
#include "platform/BuildValues.h"
#include "platform/Launcher.h"
#include "services/App.h"
#include "ui/navigation/ContentDialog.h"
#include "ui/navigation/Page.h"
#include "views/account/AuthenticationControl.h"
#include "views/pricebook/PricebookPage.h"
#include "views/shell/StatusBar.h"

#include <QFileDialog>
#include <QScreen>

namespace Velq {
namespace {

constexpr int RailWidth = 27 * Theme::Gap;
constexpr QSize OrdinarySize(1280, 800);

/// A rail entry is selected by the navigation that it causes, if any, and not by the click.
class MenuButton final : public Button
{
public:
    using Button::Button;

protected:
    // Qt calls this on a click to toggle a checkable button. With nothing done here, the mark
    // moves through setChecked alone, so opening the pricebook in its own window leaves it where
    // it was.
    void nextCheckState() override {}
};

void FillScreen(QWidget& window)
{
    // The size too, for where no window manager acts on the state.
    window.resize(window.screen()->availableSize());
    window.setWindowState(Qt::WindowMaximized);
}

Button* LogoButton()
{
    auto* button = Make<Button>("LogoMenuItem", "", "", ButtonKind::Rail);
    button->setLayout(Padded(Row({Make<Logo>("", 32, Tone::OnRail), Stretch()}), {6, 0, 0, 0}));
    button->setAccessibleName("Open the web portal");
    // The button has a picture and no text, so the tooltip repeats the accessible name to say what
    // it does.
    button->setToolTip(button->accessibleName());
    return button;
}

} // namespace

AppShell::AppShell() : frame(Make<Frame>("frame")), StatusPanel(Make<StatusBar>("StatusPanel"))
{
    setObjectName("LayoutRoot");
    auto* logo = LogoButton();
    auto* back = Make<Button>("BackButton", "Back", "arrow_back", ButtonKind::Rail);
    back->SetLabelPosition(LabelPosition::Collapsed)->setEnabled(false);

    auto* rail = Make<Surface>("NavView", Tone::Rail);
    rail->setFixedWidth(RailWidth);
    rail->setLayout(
        Padded(Column(
                   {
                       Padded(Row({Grow(logo), back}, 0), {0, 0, 0, 2 * Theme::Gap}),
                       AddMenuItem("DashboardMenuItem", DashboardLabel, "dashboard", Pages::Dashboard),
                       AddMenuItem("OrderListMenuItem", OrderListLabel, "assignment", Pages::OrderList),
                       AddMenuItem("TicketListMenuItem", TicketListLabel, "receipt_long", Pages::TicketList),
                       AddMenuItem("TicketCreateMenuItem", TicketCreateLabel, "add_circle", Pages::TicketDetail),
                       AddMenuItem("PricebookMenuItem", PricebookLabel, "menu_book", Pages::Pricebook),
                       Stretch(),
                       Make<AuthenticationControl>("AccountPanel"),
                       AddMenuItem("SettingsItem", "Settings", "settings", Pages::Settings),
                   },
                   4),
               {Theme::Gap, 14, Theme::Gap, Theme::Gap}));
    setLayout(Row({rail, Grow(Column({Grow(frame), StatusPanel}, 0))}, 0));
    // No navigation has been reported yet, so the first mark is set by hand. The entries must have
    // been added by now, because Select looks for the page in _menu.
    Select(Pages::Dashboard);

    connect(frame, &Frame::Navigated, back, [this, back] { back->setEnabled(frame->CanGoBack()); });
    connect(frame, &Frame::Navigating, this, &AppShell::OnNavigatingToPage);
    connect(back, &Button::clicked, this, &AppShell::NavigationView_BackRequested);
    connect(logo, &Button::clicked, this, &AppShell::ViewVelqNavPaneButton_Tapped);
}

AppShell::~AppShell()
{
    // The pricebook window is not part of the shell's layout, so it is deleted here. With none
    // open the pointer is null, and deleting null does nothing.
    delete _appWindow;
}

Button* AppShell::AddMenuItem(const char* name, const QString& label, const QString& icon, PageId page)
{
    auto* entry = Make<MenuButton>(name, label, icon, ButtonKind::Rail);
    entry->setCheckable(true);
    entry->setToolTip(label);
    connect(entry, &Button::clicked, this, [this, page] { Guarded([&] { NavigationView_ItemInvoked(page); }); });
    // Select and OnNavigatingToPage work through this list, so an entry missing from it could not
    // be marked.
    _menu.push_back({page, entry});
    return entry;
}

void AppShell::Select(PageId page)
{
    // A page without an entry leaves the mark alone: with an order's detail page open, the entry
    // of the order list stays marked.
    if (std::ranges::find(_menu, page, &MenuItem::Page) == _menu.end())
        return;
    for (const MenuItem& item : _menu)
        item.Entry->setChecked(item.Page == page);
}

void AppShell::UpdateStatus(const QString& strMessage, NotifyType type)
{
    StatusPanel->UpdateStatus(strMessage, type);
}

void AppShell::Navigate(PageId page, std::any parameter)
{
    frame->Navigate(page, std::move(parameter));
}

Task<> AppShell::ConfirmAsync(Confirmation question)
{
    const ContentDialog dialog{.Title = question.Title,
                               .Content = question.Content,
                               .PrimaryButtonText = question.PrimaryButtonText,
                               .SecondaryButtonText = question.SecondaryButtonText,
                               .PrimaryButtonCommand = question.PrimaryButtonCommand};
    // The dialog is a local of this coroutine and therefore lives until the answer has come.
    co_await dialog.ShowAsync(this);
}

Task<Text> AppShell::PickSingleFileAsync(FileOpenPicker picker)
{
    // The endings ".jpg" and ".png" give "Supported files (*.jpg *.png)". With no endings the
    // pattern is "(*)", which admits any file.
    auto* dialog = new QFileDialog(this, picker.Title, picker.SuggestedStartLocation,
                                   "Supported files (*" + picker.FileTypeFilter.join(" *") + ")");
    dialog->setObjectName("FilePicker");
    // Closing deletes the dialog, and that deletion is what ends the wait when nothing was picked.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setViewMode(QFileDialog::List);

    const Completion<Text> picked;
    // A choice sets the path, and the deletion that follows sets null, so the first result has to
    // be the one that counts. Both functions hold their own copy of `picked`, because this method
    // returns while the dialog is still open.
    connect(dialog, &QFileDialog::fileSelected, dialog, [picked](const QString& path) { picked.SetResult(path); });
    connect(dialog, &QObject::destroyed, [picked] { picked.SetResult(nullptr); });
    dialog->open();
    return picked.Wait();
}

void AppShell::OpenPricebookWindow()
{
    // At most one pricebook window exists at a time.
    if (_appWindow)
        return;
    _appWindow = Make<AppWindow>("PricebookWindow");
    auto* content = Make<Frame>("frame");
    _appWindow->SetContent(content);
    // Handed over before the first navigation, so that a failure there is treated as it is in the
    // main frame.
    content->NavigationFailed = frame->NavigationFailed;
    content->Navigate(Pages::Pricebook, {}, Transition::Suppress);
    // The cast gives null when the frame holds no pricebook page, and then there is no page to
    // tell about its window.
    if (auto* page = qobject_cast<PricebookPage*>(content->Content()))
        page->SetMyAppWindow(_appWindow);
    FillScreen(*_appWindow);

    connect(_appWindow, &AppWindow::Closed, this, [this] {
        // The member is cleared at once, so the window can be opened anew. Deletion waits for the
        // event loop, because the window is still in the middle of its own signal.
        std::exchange(_appWindow, nullptr)->deleteLater();
        window()->raise();
        window()->activateWindow();
    });
    _appWindow->Activate();
}

void AppShell::MaximizeWindowOnLoad(QWidget& mainWindow)
{
    // The ordinary 1280 x 800 is cut to what the screen offers: with 1024 x 768 available the
    // window gets just that, and with 1920 x 1040 it keeps 1280 x 800.
    if (App::Settings().StartWindowMaximized())
        FillScreen(mainWindow);
    else
        mainWindow.resize(OrdinarySize.boundedTo(mainWindow.screen()->availableSize()));
}

void AppShell::NavigationView_ItemInvoked(PageId page)
{
    // Tested before anything else, so that without a login the pricebook window cannot be opened
    // either.
    if (!App::Settings().IsLoggedIn()) {
        frame->Navigate(Pages::Login);
    } else if (page == Pages::Pricebook && App::Settings().UsePricebookAppWindow()) {
        OpenPricebookWindow();
    } else if (page == frame->CurrentSourcePageType()) {
        // The page is already shown, so there is no navigation to move the mark. It may still be
        // on the entry from which the page was reached.
        Select(page);
    } else {
        Log::Information("AppShell Navigation: " + page.ToString());
        // Set before Navigate, because OnNavigatingToPage reads it while the navigation is under
        // way.
        _chosen = page;
        frame->Navigate(page);
    }
}

void AppShell::NavigationView_BackRequested()
{
    frame->GoBack();
}

void AppShell::OnNavigatingToPage(const NavigationEventArgs& e)
{
    // The exchange empties _chosen whatever the outcome, so an old click cannot be matched with a
    // later navigation.
    const bool chosen = std::exchange(_chosen, {}) == e.SourcePageType;
    const bool noneSelected = std::ranges::none_of(_menu, [](const MenuItem& item) { return item.Entry->isChecked(); });
    // While signed out every entry leads to the login page, so none shows as chosen there. The first page after it
    // that has an entry selects that entry.
    if (e.SourcePageType == Pages::Login) {
        for (const MenuItem& item : _menu)
            item.Entry->setChecked(false);
    } else if (chosen || noneSelected || e.Mode == NavigationMode::Back) {
        // A page opened from another page moves no mark: a ticket created from the order list
        // leaves that list's entry marked, although the ticket page has an entry too. A click on
        // the rail or a step back does move it.
        Select(e.SourcePageType);
    }
}

void AppShell::ViewVelqNavPaneButton_Tapped()
{
    Launcher::LaunchUri(QUrl(BuildValues::ProdUrl()));
}

} // namespace Velq
