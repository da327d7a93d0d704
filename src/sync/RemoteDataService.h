#pragma once

#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/Task.h"
#include "core/Text.h"

#include <QObject>

#include <memory>

namespace Velq {

class DataSyncManager;
struct FieldTicketDTO;
struct FileStagingModel;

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

signals:
    void OnProgressUpdate(const Velq::RemoteDataProgress& progress);
    /// The phase's token from ApiStrings. Anything else is a failure: a short reason, or null when a request failed.
    void OnComplete(const Velq::Text& step);

private:
    void RunPhase(const QString& token, std::function<Task<Text>()> phase);

    // Each yields the value for OnComplete.
    Task<Text> DownloadData(DateTimeOffset lastSync);
    Task<Text> DownloadOrders(DateTimeOffset lastSync);
    Task<Text> DownloadTickets(DateTimeOffset lastSync);
    Task<Text> Upload();
    Task<Text> RequestSignature(Guid id, QString recipient);

    // Each throws when its ticket or file did not go.
    Task<> SubmitTicket(FieldTicketDTO ticket, QString description, int step);
    Task<> SubmitFile(FileStagingModel file);

    Task<std::optional<QByteArray>> RequestChanges(const char* endpoint, DateTimeOffset lastSync, int page = 0);
    DataSyncManager& Repository();
    QString GetUrl(const char* endpoint);
    void NotifyCurrentStep(const QString& message, int step);

    std::unique_ptr<DataSyncManager> _repository;
    QString _token;
    QString _url;
    QString _deferredFailure;
};

} // namespace Velq
