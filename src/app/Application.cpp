/*
 * Runs the windowed program from its first activation to its exit code. Activate packs the kind of
 * call and the id of the last focused window into arguments and launches OnLaunched or
 * OnActivated. Both bring a secondary window forward when the id names one, and otherwise await
 * SetUp before they build or find the main page. Closing the main window leads to ShutDown, which
 * announces Closing at once and Finished only when the launched tasks have ended or the wait has
 * run out.
 */
#include "app/Application.h"

#include "app/PageRegistration.h"
#include "core/Log.h"
#include "platform/LocalFolder.h"
#include "platform/Telemetry.h"
#include "store/Schema.h"
#include "ui/Layout.h"
#include "ui/navigation/ContentDialog.h"
#include "ui/navigation/ViewLifetimeControl.h"
#include "viewmodels/MainViewModel.h"
#include "views/shell/AppShell.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace Velq {
namespace {

constexpr QSize SmallestWindow(1024, 600);
/// Longer than a save can wait for the database, and shorter than a sign-in can wait for the server.
constexpr std::chrono::seconds ShutDownPatience(12);

} // namespace

Application::Application(bool logToConsole)
{
    _viewModel = New<MainViewModel>();
    Theme::Apply(Settings().DarkTheme() ? ElementTheme::Dark : ElementTheme::Light);
    Telemetry::Start();
    Log::Start({.Path = LocalFolder::FilePath("log.txt"), .Console = logToConsole});
    Log::Information("Logger Started!");
    Error::SetFirstChanceHandler([](const Error& error) { Log::Error("First Chance Exception\n" + error.Message()); });

    RegisterPages();
    _window = std::make_unique<AppWindow>();
    _window->setObjectName("MainWindow");
    _window->setMinimumSize(SmallestWindow);
    connect(_window.get(), &AppWindow::Closed, this, &Application::ShutDown);
    // The id keeps its value when the focus goes nowhere or to a window that is not an AppWindow,
    // so a later activation still goes by the last AppWindow that had the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (const auto* window = focused ? qobject_cast<AppWindow*>(focused->window()) : nullptr)
            _lastActiveViewId = window->Id();
    });
}

Application::~Application()
{
    // The pages go first, while the services that they say goodbye to are still there.
    _shell = nullptr;
    // Deleting windows can move the focus, and the constructor's focus handler must not run while
    // this object is being taken apart.
    disconnect(qApp, nullptr, this, nullptr);
    _window.reset();
    SecondaryViews.Clear();
    // Twice: a window that is deleted now only lets go of its page.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handler writes to the log, so it is removed before the log stops.
    Error::SetFirstChanceHandler(nullptr);
    Log::Stop();
}

void Application::Activate(ActivationKind kind)
{
    const ActivatedEventArgs e{kind, _lastActiveViewId};
    Launch(nullptr, kind == ActivationKind::Protocol ? OnActivated(e) : OnLaunched(e));
}

Task<> Application::OnLaunched(ActivatedEventArgs e)
{
    if (!OverrideOnLaunched(e)) {
        Log::Information("Launching Primary Window");
        if (!co_await SetUp())
            co_return;
        InitializeMainPage();
        Log::Information("Activating Current Window");
        _window->Activate();
        StartLookups();
    }
    Log::Information("Launch-Complete");
}

Task<> Application::OnActivated(ActivatedEventArgs args)
{
    Log::Information("On Activated");
    if (args.Kind != ActivationKind::Protocol)
        co_return;
    if (const auto view = TryFindViewLifetimeControlForViewId(args.CurrentlyShownApplicationViewId)) {
        Log::Information("Activating Secondary View");
        view->Window().Activate();
    } else {
        Log::Information("Activating Primary View");
        // Read before the await, because SetUp fills _setUp on its first call and this would then
        // be false on a cold start too. Only the activation that begins the set-up goes on to
        // start the lookups.
        const bool coldStart = !_setUp;
        if (coldStart)
            Log::Information("Launching Primary Window");
        if (!co_await SetUp())
            co_return;
        InitializeMainPage();
        _window->Activate();
        if (coldStart)
            StartLookups();
    }
    Log::Information("On Activated Complete");
}

Ref<ViewLifetimeControl> Application::TryFindViewLifetimeControlForViewId(int viewId) const
{
    return SecondaryViews.Find([viewId](const auto& view) { return view->Id() == viewId; });
}

bool Application::OverrideOnLaunched(const ActivatedEventArgs& e) const
{
    const auto view = TryFindViewLifetimeControlForViewId(e.CurrentlyShownApplicationViewId);
    if (view) {
        Log::Information("Launching Secondary Window");
        view->Window().Activate();
    }
    return view != nullptr;
}

Task<bool> Application::SetUp()
{
    if (_setUp) {
        co_await _setUp->Wait();
        co_return _exitCode == 0;
    }

    // Filled before the first co_await, so that an activation arriving while the database is being
    // opened takes the waiting branch above instead of opening it again.
    _setUp.emplace();
    std::exception_ptr failure;
    try {
        co_await UseSqliteAsync();
        RegisterBackgroundTask();
    } catch (...) {
        // C++ does not allow co_await inside a handler, so the exception is kept here and reported
        // after the block.
        failure = std::current_exception();
        _exitCode = 1;
    }
    // Waiting activations are released on success and failure alike, and before the dialog opens;
    // otherwise they would hang until the user closed it. The exit code is already set, so after a
    // failure they get false.
    _setUp->SetResult();
    if (failure)
        co_await ReportFailedStart(failure);
    co_return !failure;
}

// The window has no page at this point and is shown only to carry the dialog. Closing it at the
// end takes the ordinary way out through ShutDown, which passes on the exit code 1 that SetUp
// stored.
Task<> Application::ReportFailedStart(std::exception_ptr failure)
{
    Log::Error("Start-up Failed", failure);
    _window->Activate();
    const ContentDialog dialog{.Title = "Velq cannot open its data",
                               .Content = "The reason is: " + MessageOf(failure) + "\n\nThe database is " +
                                          Schema::DatabasePath() +
                                          "\n\nIt has been left as it is. It may hold tickets that were not sent yet, "
                                          "so do not delete it; ask your office for help.",
                               .CloseButtonText = "Close"};
    co_await dialog.ShowAsync(_window.get());
    _window->close();
}

void Application::InitializeMainPage()
{
    AppShell& shell = CreateRootShell();
    _shell = &shell;
    // A later activation finds a page in the frame and leaves the user on it; only an empty frame
    // is sent to Loading or Login.
    if (!shell.AppFrame().Content()) {
        Log::Information("Navigating Root Shell");
        shell.AppFrame().Navigate(Settings().IsLoggedIn() ? Pages::Loading : Pages::Login, {}, Transition::Suppress);
    }
}

AppShell& Application::CreateRootShell()
{
    if (auto* shell = qobject_cast<AppShell*>(_window->Content())) {
        Log::Information("Root Shell Found");
        return *shell;
    }

    Log::Information("Creating Root Shell");
    // The unique_ptr deletes the shell if one of the following steps throws. It lets go only at
    // the return, after the window has received the shell as its content.
    auto shell = std::make_unique<AppShell>();
    shell->AppFrame().NavigationFailed = &Application::OnNavigationFailed;
    // Closing the window is leaving its page, which may have something to ask first.
    _window->SetCloseGuard([frame = &shell->AppFrame()] { return frame->CloseAsync(); });
    _window->SetContent(shell.get());
    AppShell::MaximizeWindowOnLoad(*_window);
    MainViewId = _window->Id();
    return *shell.release();
}

void Application::StartLookups()
{
    const auto load = [] { Launch(ViewModel(), ViewModel()->GetLookupDataAsync()); };
    // OnLaunched comes here again on later launches. The exchange lets the updater and the
    // connection be set up only once, since a second connection would load the lookups twice for
    // each DatabaseReset; the load below still runs every time.
    if (!std::exchange(_lookupsStarted, true)) {
        ViewModel()->RegisterBackgroundSyncUpdater();
        // The next server's ids mean other things, so no entry of this one's may stay in a list.
        connect(this, &App::DatabaseReset, this, load);
    }
    load();
}

void Application::OnNavigationFailed(PageId page, const std::exception_ptr& failure)
{
    Log::Error("Navigation Failed " + page.ToString(), failure);
    throw Error("Failed to load Page " + page.ToString(), failure);
}

void Application::ShutDown()
{
    _shell = nullptr;
    emit Closing();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != _window.get() && widget->isVisible())
            widget->close();
    }
    for (auto* dialog : _window->findChildren<QWidget*>("Dialog", Qt::FindDirectChildrenOnly))
        dialog->deleteLater();

    // A save that is still on its way gets to finish.
    auto* poll = new QTimer(this);
    // The deadline is copied into the handler now, so the 12 seconds count from the closing of the
    // window. Work that takes 3 seconds ends the wait at the next tick after it, while work that
    // takes 30 is left behind at 12. Even with nothing in flight, Finished comes from a timer tick
    // and not from inside this call.
    connect(poll, &QTimer::timeout, this, [this, poll, patience = QDeadlineTimer(ShutDownPatience)] {
        if (LaunchedTaskCount() > 0 && !patience.hasExpired())
            return;
        poll->stop();
        emit Finished(_exitCode);
    });
    poll->start(10);
}

} // namespace Velq
