#pragma once

#include "core/Ref.h"
#include "platform/background/BackgroundTask.h"
#include "platform/background/BackgroundTaskRegistration.h"
#include "sync/RemoteDataService.h"

namespace Velq {

class SettingsContainer;

/// One synchronisation run: reference data, orders, tickets, then the upload. It tells the application how it is doing
/// through its progress and the status text in the settings.
class VelqSyncTask : public BackgroundTask
{
public:
    /// A registration is named with this, followed directly by one of the two suffixes.
    static constexpr auto EntryPoint = "Velq.Background.VelqSyncTask";
    static constexpr auto TimedTaskName = "Timed";
    static constexpr auto TriggeredTaskName = "Triggered";

    // Each yields the current BackgroundTaskRegistry's registration of that name, which it makes if there is none.
    static BackgroundTaskRegistration* RegisterTimedTask();
    static BackgroundTaskRegistration* RegisterTriggeredTask(const ApplicationTrigger& trigger);

    VelqSyncTask();
    ~VelqSyncTask() override;

    /// The task must live until it has said that it stopped.
    void Run(BackgroundTaskInstance& taskInstance) override;

private:
    static BackgroundTaskRegistration* RegisterWithTrigger(const char* taskSuffix, const BackgroundTrigger& trigger);

    Task<> Start();
    static Task<Text> GetAccountToken();
    void GetLastSyncDate();

    void LoadData();
    void LoadOrders();
    void LoadTickets();
    void UploadTickets();
    /// The driver for the next phase; null when the run cannot go on, and has now stopped.
    RemoteDataService* BeginPhase(int overallStep);
    void CurrentStepComplete(const Text& step);

    void NotifyCurrentProgress(const RemoteDataProgress& progress);
    unsigned TranslateCurrentStep(int currentStep) const;
    void UpdateProgress(unsigned progress);

    void Cleanup();
    void Fail(const Text& message);
    /// Writes the failure, waiting a while for room when the disk is full.
    Task<> RecordFailure(QString reason);
    void Stop(bool succeeded);
    void TaskInstance_Canceled(BackgroundTaskCancellationReason reason);

    BackgroundTaskCancellationReason _cancelReason = BackgroundTaskCancellationReason::Abort;
    std::optional<BackgroundTaskDeferral> _deferral;
    BackgroundTaskInstance* _taskInstance = nullptr;
    unsigned _progress = 0;
    bool _cancelRequested = false;
    DateTimeOffset _lastSync;
    QString _token;
    int _overallStep = 0;

    std::unique_ptr<SettingsContainer> _settings;
    Ref<RemoteDataService> _driver;
    DateTimeOffset _started;
    std::optional<DateTimeOffset> _storedLastSync;
    bool _usesProdServer = true;
    QString _deferredFailure;
};

} // namespace Velq
