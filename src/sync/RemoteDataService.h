#pragma once

#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/Task.h"
#include "core/Text.h"

#include <QObject>

#include <memory>

namespace Velq {

class DataSyncManager;
class SettingsContainer;
struct FileStagingModel;
struct FileUploadEventArgs;
struct TicketUploadRequestModel;

/// How far one phase has come.
struct RemoteDataProgress
{
    QString Message;
    /// Nominally 0 to 100; a long ticket download goes beyond.
    int CurrentStep = 0;

    float PercentComplete() const { return float(CurrentStep) / 100.0F; }
};

/// Carries out one phase of a synchronisation run. Make one with New, connect to it and start one operation: it keeps
/// itself alive until it has raised OnComplete, which it does exactly once.
class RemoteDataService : public QObject, public std::enable_shared_from_this<RemoteDataService>
{
    Q_OBJECT

public:
    /// Tickets to a request: one, so that a ticket the server will not take holds up no other.
    static constexpr int TicketBatchSize = 1;

    RemoteDataService();
    ~RemoteDataService() override;

    void LoadData(DateTimeOffset lastSync, const QString& token);
    void LoadOrders(DateTimeOffset lastSync, const QString& token);
    /// A page that cannot be read or merged must not hold up the upload: the phase then still ends with its token,
    /// and sets DeferredFailure.
    void LoadTickets(DateTimeOffset lastSync, const QString& token);
    /// Tries every Pending ticket, then every queued file. Ends with its token only when all of them went.
    void SubmitTickets(const QString& token);
    /// Asks the server to e-mail a ticket. Ends with "Success", "Upload Failed!", "No Ticket Found" or null.
    void SubmitSignature(const QString& token, Guid id, const QString& recipient);

    /// Why the run must fail at its end although this phase ended with its token; empty when there is no such reason.
    const QString& DeferredFailure() const { return _deferredFailure; }

    static bool UsesProdServer(const SettingsContainer& settings);

signals:
    void OnProgressUpdate(const Velq::RemoteDataProgress& progress);
    /// The phase's token from ApiStrings. Anything else is a failure: a short reason, or null when a request failed.
    void OnComplete(const Velq::Text& step);

private:
    void RunPhase(const QString& token, std::function<Task<Text>()> phase);

    // The steps of the phases. Those that yield Text yield the value for OnComplete.
    using Answer = std::optional<QByteArray>;

    Task<Text> DataLoaded(Task<Answer> request);
    Task<Text> OrdersLoaded(Task<Answer> request);

    Task<Text> LoadTicketPage();
    /// True when there may be more pages.
    Task<bool> TicketsLoaded(QByteArray data);

    Task<Text> Upload();
    // These two throw when their ticket or file did not go.
    Task<> SubmitNextTicket(Guid id);
    Task<> SubmitNextFile(FileStagingModel file);
    Task<> TicketSubmitted(TicketUploadRequestModel request, QByteArray data);
    [[noreturn]] void TicketSubmitFailure();
    Task<> FileSubmitComplete(FileUploadEventArgs model);

    Task<Text> RequestSignature(Guid id, QString recipient);
    static Text SignatureRequested(const QByteArray& data);

    /// The value of a phase whose request failed. The transport has logged why.
    static Text LogFailure() { return nullptr; }

    Task<Answer> RequestChanges(const char* endpoint);
    DataSyncManager& Repository();
    const QString& GetBaseUrl();
    QString GetUrl(const char* endpoint) { return GetBaseUrl() + endpoint; }
    QString StepDescription() const;
    int CurrentStep() const { return 50 * _stepIndex / _ticketCount; }
    void NotifyCurrentStep(const QString& message, int step);

    std::unique_ptr<DataSyncManager> _repository;
    int _page = 0;
    QByteArray _previousPage;
    DateTime _lastSync;
    QString _token;
    int _stepIndex = 0;
    int _ticketCount = 0;
    QString _url;
    QString _deferredFailure;
};

} // namespace Velq
