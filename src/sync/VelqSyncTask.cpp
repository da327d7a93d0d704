#include "sync/VelqSyncTask.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/AccountToken.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"
#include "platform/SyncStatus.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "sync/protocol/ApiStrings.h"

namespace Velq {
namespace {

constexpr int FirstSyncDays = 90;
constexpr unsigned Done = 100;
constexpr std::chrono::seconds FailureRetryInterval(1);
constexpr int FailureRetries = 60;

} // namespace

BackgroundTaskRegistration* VelqSyncTask::RegisterTimedTask()
{
    return RegisterWithTrigger(TimedTaskName, TimeTrigger{std::chrono::minutes(60)});
}

BackgroundTaskRegistration* VelqSyncTask::RegisterTriggeredTask(const ApplicationTrigger& trigger)
{
    return RegisterWithTrigger(TriggeredTaskName, trigger);
}

BackgroundTaskRegistration* VelqSyncTask::RegisterWithTrigger(const char* taskSuffix, const BackgroundTrigger& trigger)
{
    BackgroundTaskRegistry& registry = BackgroundTaskRegistry::Current();
    const QString name = QString(EntryPoint) + taskSuffix;
    if (auto* existing = registry.Find(name))
        return existing;
    return registry.Register(
        {.Name = name, .TaskEntryPoint = EntryPoint, .Trigger = trigger, .RequiresInternet = true});
}

VelqSyncTask::VelqSyncTask() = default;

VelqSyncTask::~VelqSyncTask() = default;

void VelqSyncTask::Run(BackgroundTaskInstance& taskInstance)
{
    connect(&taskInstance, &BackgroundTaskInstance::Canceled, this, &VelqSyncTask::TaskInstance_Canceled);
    _deferral = taskInstance.GetDeferral();
    _taskInstance = &taskInstance;
    _started = DateTimeOffset::Now();
    Launch(nullptr, Start());
}

Task<> VelqSyncTask::Start()
{
    try {
        _token = (co_await GetAccountToken()).OrEmpty();
        if (_token.isEmpty()) {
            Log::Information("Nobody is signed in");
            Stop(true);
            co_return;
        }
        _settings = std::make_unique<SettingsContainer>();
        _usesProdServer = RemoteDataService::UsesProdServer(*_settings);
        GetLastSyncDate();
    } catch (...) {
        Log::Error("The run cannot start", std::current_exception());
        Fail(MessageOf(std::current_exception()));
        co_return;
    }
    LoadData();
}

Task<Text> VelqSyncTask::GetAccountToken()
{
    return AccountToken::Read();
}

void VelqSyncTask::GetLastSyncDate()
{
    _storedLastSync = _settings->Get<DateTimeOffset>(ConfigKeys::LastSyncKey);
    _lastSync = _storedLastSync.value_or(DateTimeOffset::UtcNow().AddDays(-FirstSyncDays));
}

void VelqSyncTask::LoadData()
{
    if (auto* driver = BeginPhase(1))
        driver->LoadData(_lastSync, _token);
}

void VelqSyncTask::LoadOrders()
{
    if (auto* driver = BeginPhase(26))
        driver->LoadOrders(_lastSync, _token);
}

void VelqSyncTask::LoadTickets()
{
    if (auto* driver = BeginPhase(51))
        driver->LoadTickets(_lastSync, _token);
}

void VelqSyncTask::UploadTickets()
{
    if (auto* driver = BeginPhase(76))
        driver->SubmitTickets(_token);
}

RemoteDataService* VelqSyncTask::BeginPhase(int overallStep)
{
    if (_cancelRequested) {
        Stop(false);
        return nullptr;
    }
    try {
        // The token, and the ids of what was merged so far, are the first server's.
        if (RemoteDataService::UsesProdServer(*_settings) != _usesProdServer)
            throw Error("The server was changed during the run.");
    } catch (const Error& failure) {
        Fail(failure.Message());
        return nullptr;
    }
    _overallStep = overallStep;
    _driver = New<RemoteDataService>();
    connect(_driver.get(), &RemoteDataService::OnProgressUpdate, this, &VelqSyncTask::NotifyCurrentProgress);
    connect(_driver.get(), &RemoteDataService::OnComplete, this, &VelqSyncTask::CurrentStepComplete);
    return _driver.get();
}

void VelqSyncTask::CurrentStepComplete(const Text& step)
{
    if (_deferredFailure.isEmpty())
        _deferredFailure = _driver->DeferredFailure();

    if (step == ApiStrings::DownloadDataComplete)
        LoadOrders();
    else if (step == ApiStrings::DownloadOrdersComplete)
        LoadTickets();
    else if (step == ApiStrings::DownloadTicketsComplete)
        UploadTickets();
    else if (step != ApiStrings::UploadTicketsComplete)
        Fail(step);
    else if (!_deferredFailure.isEmpty())
        Fail(_deferredFailure);
    else
        Cleanup();
}

void VelqSyncTask::NotifyCurrentProgress(const RemoteDataProgress& progress)
{
    Log::Information(progress.Message);
    try {
        _settings->SetTransient(ConfigKeys::SyncStatusKey, progress.Message);
    } catch (const Error&) {
        // No reason to keep a ticket from the server.
        Log::Error("The sync status cannot be written", std::current_exception());
    }
    UpdateProgress(TranslateCurrentStep(progress.CurrentStep));
}

unsigned VelqSyncTask::TranslateCurrentStep(int currentStep) const
{
    // Hundreds of ticket pages would otherwise reach the value that means the run is over.
    return std::min(unsigned((currentStep + 19) / 20 + _overallStep), Done - 1);
}

void VelqSyncTask::UpdateProgress(unsigned progress)
{
    _progress = progress;
    _taskInstance->SetProgress(_progress);
}

void VelqSyncTask::Cleanup()
{
    try {
        // The start, so that the next run fetches what the office changed during this one. If the application has moved
        // the date meanwhile, it wants everything downloaded again, and the next run must still find that.
        if (_settings->Get<DateTimeOffset>(ConfigKeys::LastSyncKey) == _storedLastSync)
            _settings->Set(ConfigKeys::LastSyncKey, _started);
        _settings->Set(ConfigKeys::SyncStatusKey, QString(SyncStatus::Complete));
    } catch (const Error& failure) {
        Fail(failure.Message());
        return;
    }
    Log::Information(SyncStatus::Complete);
    UpdateProgress(Done);
    Stop(true);
}

void VelqSyncTask::Fail(const Text& message)
{
    Log::Error(SyncStatus::FailedPrefix + message.OrEmpty());
    Launch(nullptr, RecordFailure(message.OrEmpty()));
}

Task<> VelqSyncTask::RecordFailure(QString reason)
{
    // Otherwise the status keeps the last progress message, as if this run were still going. The application reads
    // it when the run reports its end, so it is written first. A full disk is often cleared within moments, by
    // whatever filled it; while the run waits for room it counts as over, and the screens read what it left as a
    // failure.
    for (int retry = 0;; ++retry) {
        try {
            SyncStatus::WriteFailure(reason);
            break;
        } catch (const DiskFullError&) {
            if (retry == 0) {
                Log::Warning("The disk is full. The run's failure will be recorded as soon as there is room");
                UpdateProgress(Done);
            }
            if (retry == FailureRetries || _cancelRequested) {
                Log::Error("The run's failure could not be recorded", std::current_exception());
                break;
            }
        } catch (const Error&) {
            Log::Error("The sync status cannot be written", std::current_exception());
            break;
        }
        co_await Delay(FailureRetryInterval);
    }
    UpdateProgress(Done);
    Stop(false);
}

void VelqSyncTask::Stop(bool succeeded)
{
    _deferral->Complete();
    emit Stopped(succeeded);
}

void VelqSyncTask::TaskInstance_Canceled(BackgroundTaskCancellationReason reason)
{
    _cancelRequested = true;
    _cancelReason = reason;
    if (_deferral)
        _deferral->Complete();
}

} // namespace Velq
