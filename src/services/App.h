#pragma once

#include "core/ObservableCollection.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "services/IShell.h"
#include "services/LoginStatusEventArgs.h"
#include "services/Pages.h"
#include "store/IRepository.h"
#include "store/SettingsService.h"

namespace Velq {

class BackgroundTaskRegistration;
class BackgroundTaskRegistry;
class LocalDatabaseRepository;
// Held for the layers above, and never looked into here.
class MainViewModel;
class ViewLifetimeControl;

/// The services that the whole process shares. There is one at a time: app/Application is the real one, and fills it
/// at start-up. For the GUI thread, but for NotifyUser.
class App : public QObject
{
    Q_OBJECT

public:
    ~App() override;

    static App& Current();

    static const Ref<MainViewModel>& ViewModel() { return Current()._viewModel; }
    static SettingsService& Settings() { return Current()._settings; }

    /// False until the database has been opened; Repository throws InvalidOperationError until then.
    static bool HasRepository() { return Current()._repository != nullptr; }
    static IRepository& Repository();

    /// The synchronisation's two registrations; null until they are made.
    static BackgroundTaskRegistration* BackgroundTimeTask() { return Current()._backgroundTimeTask; }
    static BackgroundTaskRegistration* BackgroundTriggerTask() { return Current()._backgroundTriggerTask; }

    /// Throws InvalidOperationError before there is a main window.
    static IShell& Shell();
    /// Shows the message in the status bar. From any thread.
    static void NotifyUser(const QString& strMessage, NotifyType type);
    static void NavigateTo(PageId type, std::any parameter = {});

    /// Asks for a synchronisation run and returns at once.
    static void SignalBackgroundSync();
    /// A run of either registration is in flight.
    static bool IsSyncRunning();

    /// Empties the database, unsent tickets and all.
    static Task<> ResetDatabase();
    /// Ends when no reset is under way. Whatever would fill the database, or sign in, waits for this.
    static Task<> WhenDatabaseReady();

    static QString GetAppVersion();
    static void LoginStatusChanged(const LoginStatusEventArgs& e) { emit Current().OnLoginStatusChanged(e); }

    ObservableCollection<Ref<ViewLifetimeControl>> SecondaryViews;
    const DispatcherQueue MainDispatcher = DispatcherQueue::GetForCurrentThread();
    int MainViewId = 0;

signals:
    void OnLoginStatusChanged(const Velq::LoginStatusEventArgs& e);
    /// By whatever route: the account panel, or a change of server.
    void SignedOut();
    void DatabaseReset();

protected:
    App();

    /// Opens the database and brings its schema up to date.
    Task<> UseSqliteAsync();
    void RegisterBackgroundTask();

    Ref<MainViewModel> _viewModel;
    IShell* _shell = nullptr;

private:
    SettingsService _settings;
    std::unique_ptr<LocalDatabaseRepository> _repository;
    std::unique_ptr<BackgroundTaskRegistry> _backgroundTasks;
    BackgroundTaskRegistration* _backgroundTimeTask = nullptr;
    BackgroundTaskRegistration* _backgroundTriggerTask = nullptr;
    /// Of the resets under way, oldest first.
    std::vector<Completion<>> _resets;
};

} // namespace Velq
