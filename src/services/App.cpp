/*
 * Keeps a pointer to the one live application object, through which the static calls reach its
 * database, window and settings. UseSqliteAsync has to fill in the repository, and
 * RegisterBackgroundTask the two registrations, before anything asks for them or resets the
 * database. A reset keeps an entry in `_resets` while it runs, and WhenDatabaseReady holds its
 * callers back until that list is empty.
 */
#include "services/App.h"

#include "core/Log.h"
#include "platform/BuildValues.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "store/DatabaseMigrationHelper.h"
#include "store/LocalDatabaseRepository.h"
#include "store/Schema.h"
#include "sync/VelqSyncTask.h"

#include <QScopeGuard>

namespace Velq {
namespace {

App* current = nullptr;
constexpr ApplicationTrigger trigger;

} // namespace

App::App()
{
    Q_ASSERT(!current);
    current = this;
    SetLaunchFailureHandler([](const QString& message) { NotifyUser(message, NotifyType::ErrorMessage); });
}

App::~App()
{
    // Removed first, since the handler goes through NotifyUser, and Current() throws once the
    // pointer is cleared.
    SetLaunchFailureHandler(nullptr);
    current = nullptr;
}

App& App::Current()
{
    if (!current)
        throw InvalidOperationError("The application is not running.");
    return *current;
}

IRepository& App::Repository()
{
    if (!HasRepository())
        throw InvalidOperationError("The database is not open.");
    return *Current()._repository;
}

IShell& App::Shell()
{
    if (!Current()._shell)
        throw InvalidOperationError("There is no main window.");
    return *Current()._shell;
}

void App::NotifyUser(const QString& strMessage, NotifyType type)
{
    // Looks at `current` afresh when it runs, as the window or the application may be gone by
    // then; the message is dropped in that case.
    Current().MainDispatcher.Run([strMessage, type] {
        if (current && current->_shell)
            current->_shell->UpdateStatus(strMessage, type);
    });
}

void App::NavigateTo(PageId type, std::any parameter)
{
    // An answer can still arrive after the main window has closed.
    if (IShell* shell = Current()._shell)
        shell->Navigate(type, std::move(parameter));
}

void App::SignalBackgroundSync()
{
    Log::Information("Triggering Background Sync");
    Launch(nullptr, []() -> Task<> {
        co_await WhenDatabaseReady();
        trigger.Request();
    });
}

bool App::IsSyncRunning()
{
    return BackgroundTriggerTask()->IsRunning() || BackgroundTimeTask()->IsRunning();
}

Task<> App::ResetDatabase()
{
    App& app = Current();
    Log::Information("DB Reset Requested!");
    auto& repository = static_cast<LocalDatabaseRepository&>(Repository());
    {
        app._resets.emplace_back();
        // Whichever reset ends, the oldest entry goes, so the newest lasts until all have ended.
        // With A and B under way, B's end removes the first entry, and a caller waiting on the
        // second is released when A ends too. A wipe that throws also passes through here, so
        // nobody is left waiting.
        const auto ended = qScopeGuard([&] {
            app._resets.front().SetResult();
            app._resets.erase(app._resets.begin());
        });
        DatabaseMigrationHelper migrations(app._settings);
        const DateTimeOffset lastSync = app._settings.LastSync();
        // Asked before the first wipe, because the run may write more rows and end while that wipe
        // is awaited.
        const bool runInFlight = IsSyncRunning();
        co_await migrations.ResetDatabase(repository.db());
        // That run goes on writing what it fetched for the old data, and may then count it as fetched.
        if (runInFlight) {
            while (IsSyncRunning())
                co_await Delay(std::chrono::milliseconds(50));
            co_await migrations.ResetDatabase(repository.db());
            app._settings.SetLastSync(lastSync);
        }
    }
    Log::Information("DB Reset Complete!");
    // Sent once this reset's entry is gone, so that it does not hold up a listener that awaits
    // WhenDatabaseReady.
    emit app.DatabaseReset();
}

Task<> App::WhenDatabaseReady()
{
    // Looks again after each wait, as another reset may have begun meanwhile.
    while (!Current()._resets.empty())
        co_await Current()._resets.back().Wait();
}

QString App::GetAppVersion()
{
    return BuildValues::Version();
}

Task<> App::UseSqliteAsync()
{
    Log::Information("Setup DB");
    const QString path = Schema::DatabasePath();
    DatabaseMigrationHelper migrations(_settings);
    co_await migrations.ValidateMigrationsBeforeOpenDatabase(path);
    _repository = std::make_unique<LocalDatabaseRepository>(path);
    co_await migrations.ValidateMigrationsAfterOpenDatabase(_repository->db());
    Log::Information("Setup DB Complete");
}

void App::RegisterBackgroundTask()
{
    Log::Information("Register Background Task");
    _backgroundTasks = std::make_unique<BackgroundTaskRegistry>();
    _backgroundTimeTask = VelqSyncTask::RegisterTimedTask();
    _backgroundTriggerTask = VelqSyncTask::RegisterTriggeredTask(trigger);
    Log::Information("Register Background Task Complete");
}

} // namespace Velq
