#pragma once

#include "platform/SingleInstance.h"
#include "services/App.h"

namespace Velq {

class AppShell;
class AppWindow;

/// Why the application was called on, and which of its windows the user was last in.
struct ActivatedEventArgs
{
    ActivationKind Kind = ActivationKind::Launch;
    int CurrentlyShownApplicationViewId = 0;
};

/// The application with windows: starts it up, answers later launches, and ends it.
class Application final : public App
{
    Q_OBJECT

public:
    /// Sets up the theme, telemetry and the log.
    explicit Application(bool logToConsole = true);
    ~Application() override;

    /// The user started the program, or followed a "velq:" link; the first time or again.
    void Activate(ActivationKind kind);

    Task<> OnLaunched(ActivatedEventArgs e);
    Task<> OnActivated(ActivatedEventArgs args);

    /// Null when no open secondary window has that id.
    Ref<ViewLifetimeControl> TryFindViewLifetimeControlForViewId(int viewId) const;

    AppWindow& MainWindow() const { return *_window; }

signals:
    /// From now on the application must not be activated.
    void Closing();
    /// The main window is closed, or the start failed, and the work in flight has ended.
    void Finished(int exitCode);

private:
    bool OverrideOnLaunched(const ActivatedEventArgs& e) const;
    /// Opens the database and registers the synchronisation, once. False when the application cannot run.
    Task<bool> SetUp();
    Task<> ReportFailedStart(std::exception_ptr failure);
    void InitializeMainPage();
    AppShell& CreateRootShell();
    void StartLookups();
    static void OnNavigationFailed(PageId page, const std::exception_ptr& failure);
    void ShutDown();

    std::unique_ptr<AppWindow> _window;
    std::optional<Completion<>> _setUp;
    bool _lookupsStarted = false;
    int _lastActiveViewId = 0;
    int _exitCode = 0;
};

} // namespace Velq
