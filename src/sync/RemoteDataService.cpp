/*
 * Runs the phases of a synchronisation against the web API: downloading reference data, orders and
 * tickets, uploading tickets and files, and asking for a signature e-mail. Each public operation
 * hands a coroutine to RunPhase, which turns its result or its exception into the one OnComplete.
 * Inside a phase, an answer is parsed by ReadAnswer and then merged or recorded through
 * Repository(). The page, the step counters and the token are members that are not reset between
 * operations, so an object serves one operation.
 */
#include "sync/RemoteDataService.h"

#include "core/Log.h"
#include "platform/ConfigKeys.h"
#include "platform/LocalFolder.h"
#include "platform/SettingsContainer.h"
#include "store/Schema.h"
#include "sync/DataSyncManager.h"
#include "sync/WebApiService.h"
#include "sync/protocol/ApiStrings.h"
#include "sync/protocol/Json.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Velq {
namespace {

// Turns a JsonError into an Error with a readable message. An answer that holds no value is not an
// error here but an empty optional: the downloads then have nothing to merge, while
// TicketSubmitted takes it as a missing acknowledgement.
template <class T>
std::optional<T> ReadAnswer(const QByteArray& answer)
{
    try {
        return FromJson<T>(answer);
    } catch (const JsonError& failure) {
        throw Error("The server's answer cannot be read (" + failure.Message() + ").");
    }
}

/// Logs the exception being handled and yields its message.
QString Logged(const QString& context)
{
    Log::Error(context, std::current_exception());
    return MessageOf(std::current_exception());
}

/// Servers send lists without setting `Valid`, so it counts only when there is nothing else.
bool IsRefusal(const DataLookupResponseModel& data)
{
    // The requires clause picks out the members that can be null. With `Valid` false, one list
    // that is not null is enough to make the answer usable; with all of them null it is a refusal.
    bool anyList = false;
    ForEachMember<DataLookupResponseModel>([&](auto member) {
        if constexpr (requires { (data.*member.pointer).IsNull(); })
            anyList |= !(data.*member.pointer).IsNull();
    });
    return !data.Valid && !anyList;
}

/// A server may answer a file with anything, so only a plain "no" counts as one. A web page is no answer at all: it
/// comes from a hotspot or a proxy that kept the file from the server.
bool AcceptsFile(const QByteArray& answer)
{
    // A byte order mark or leading blanks would hide the "<" that the next test looks for. The
    // first 2000 bytes are enough to recognise a page.
    const QString start = QString::fromUtf8(answer.left(2000)).remove(QChar::ByteOrderMark).trimmed().toLower();
    if (start.startsWith('<') && start.contains("html"))
        return false;
    try {
        // `Valid` starts as true, so an answer that leaves it out still accepts the file.
        const auto verdict = FromJson(answer, FileUploadResponseModel{.Valid = true});
        return !verdict || verdict->Valid;
    } catch (const JsonError&) {
        // Text that is not JSON, such as a bare OK, is no refusal.
        return true;
    }
}

/// Drops the acknowledgements of records that the request did not carry. They have not reached the server, and taken
/// as delivered they would never be sent.
template <class Sent>
void KeepRequested(NullableList<SyncDataModel>& acknowledged, const NullableList<Sent>& sent, const QString& kind)
{
    if (acknowledged.IsNull())
        return;
    std::erase_if(acknowledged.Edit(), [&](const SyncDataModel& item) {
        const bool requested =
            std::ranges::any_of(sent, [&](const Sent& record) { return record.LocalId == item.LocalId; });
        if (!requested)
            Log::Warning(QString("The server acknowledged a %1 that was not in the request: %2")
                             .arg(kind, item.LocalId.toString(QUuid::WithoutBraces)));
        return !requested;
    });
}

QString Escaped(const QString& queryValue)
{
    // Without this, a "&" in a value would end it early and begin another parameter: "a&b" has to
    // travel as "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(queryValue));
}

/// The first reason, and how many more there are; the log has them all.
QString Summary(const QStringList& reasons)
{
    // Needs at least one reason, as first() is called either way. Three reasons give the first and
    // "(and 2 more)".
    return reasons.size() == 1 ? reasons.first() : reasons.first() + QString(" (and %1 more)").arg(reasons.size() - 1);
}

} // namespace

RemoteDataService::RemoteDataService() = default;

// Defined here because the header only declares DataSyncManager, and the unique_ptr needs the
// complete type to delete it.
RemoteDataService::~RemoteDataService() = default;

void RemoteDataService::LoadData(DateTimeOffset lastSync, const QString& token)
{
    _lastSync = lastSync.UtcDateTime();
    RunPhase(token, [this] {
        NotifyCurrentStep("Loading Data", 10);
        return DataLoaded(RequestChanges(ApiStrings::DataLookupUrl));
    });
}

void RemoteDataService::LoadOrders(DateTimeOffset lastSync, const QString& token)
{
    _lastSync = lastSync.UtcDateTime();
    RunPhase(token, [this] {
        NotifyCurrentStep("Loading Job Orders", 10);
        return OrdersLoaded(RequestChanges(ApiStrings::DataOrderUrl));
    });
}

void RemoteDataService::LoadTickets(DateTimeOffset lastSync, const QString& token)
{
    _lastSync = lastSync.UtcDateTime();
    RunPhase(token, [this] { return LoadTicketPage(); });
}

void RemoteDataService::SubmitTickets(const QString& token)
{
    RunPhase(token, [this] { return Upload(); });
}

void RemoteDataService::SubmitSignature(const QString& token, Guid id, const QString& recipient)
{
    // Copies the id and the recipient, because the caller's references may be gone before the
    // phase resumes.
    RunPhase(token, [=, this] { return RequestSignature(id, recipient); });
}

// Shared by all operations. The object must already be owned by a shared pointer, or
// shared_from_this throws. Whatever the phase throws is caught and becomes the outcome, so a
// listener waiting for OnComplete is not left hanging.
void RemoteDataService::RunPhase(const QString& token, std::function<Task<Text>()> phase)
{
    _token = token;
    Launch(shared_from_this(), [this, phase = std::move(phase)]() -> Task<> {
        Text outcome;
        try {
            // Now, so that the whole phase speaks to the server that was chosen when it began.
            GetBaseUrl();
            outcome = co_await phase();
        } catch (...) {
            outcome = Logged("Sync Phase Failed");
        }
        // Released before the signal, because a listener may start the next phase from its
        // handler, and that phase opens a store connection of its own.
        _repository.reset();
        emit OnComplete(outcome);
    });
}

Task<Text> RemoteDataService::DataLoaded(Task<Answer> request)
{
    const Answer answer = co_await request;
    if (!answer)
        co_return LogFailure();

    NotifyCurrentStep("Processing Data", 60);
    // The other phases do not create tables, so on a file that lacks them this one has to run
    // first.
    co_await Repository().CreateMissingTables();
    if (auto data = ReadAnswer<DataLookupResponseModel>(*answer)) {
        if (IsRefusal(*data))
            throw Error("The server refused the request. Try signing in again.");
        // Each merge is awaited before the next begins, so the lists reach the store in the order
        // below. If one throws, the later lists are not merged and the phase fails.
        const auto merge = [this](auto& list) { return Repository().Synchronize(std::move(list.Edit())); };
        co_await merge(data->Divisions);
        co_await merge(data->Locations);
        co_await merge(data->JobCategories);
        co_await merge(data->Employees);
        co_await merge(data->Equipment);
        co_await merge(data->Companies);
        co_await merge(data->KPISections);
        co_await merge(data->Tools);
        co_await merge(data->Products);
        co_await merge(data->MergedRecords);
    }
    NotifyCurrentStep("Data Synced", 100);
    co_return Text(ApiStrings::DownloadDataComplete);
}

Task<Text> RemoteDataService::OrdersLoaded(Task<Answer> request)
{
    const Answer answer = co_await request;
    if (!answer)
        co_return LogFailure();

    NotifyCurrentStep("Processing Job Orders", 60);
    if (auto orders = ReadAnswer<std::vector<JobOrderDTO>>(*answer))
        co_await Repository().Synchronize(std::move(*orders));
    NotifyCurrentStep("Job Orders Synced", 100);
    co_return Text(ApiStrings::DownloadOrdersComplete);
}

Task<Text> RemoteDataService::LoadTicketPage()
{
    // The page number goes into each request and rises after each answer. The step shown rises by
    // 4 a page: 10 for page 0, 14 for page 1 and 102 for page 23. A request without an answer
    // fails the phase at once, whereas trouble with a page's content only ends the loop.
    for (bool morePages = true; morePages; ++_page) {
        NotifyCurrentStep(QString("Loading Ticket Batch %1").arg(_page), 4 * _page + 10);
        const Answer answer = co_await RequestChanges(ApiStrings::DataTicketUrl);
        if (!answer)
            co_return LogFailure();
        morePages = co_await TicketsLoaded(*answer);
    }
    NotifyCurrentStep("Field Tickets Synced", 100);
    co_return Text(ApiStrings::DownloadTicketsComplete);
}

Task<bool> RemoteDataService::TicketsLoaded(QByteArray data)
{
    NotifyCurrentStep(QString("Processing Field Tickets Batch %1").arg(_page + 1), 4 * _page + 12);
    try {
        // It would do so for ever, and no ticket would be uploaded again.
        if (std::exchange(_previousPage, data) == data && _page > 0)
            throw Error("The server sent the same page of tickets twice.");

        auto tickets = ReadAnswer<std::vector<FieldTicketDTO>>(data);
        if (!tickets)
            co_return false;
        // Taken before the list is moved away. A full page may have a successor, so when the
        // tickets exactly fill the last page, one more request is made and its short or empty
        // answer ends the loop.
        const bool morePages = tickets->size() >= ApiStrings::TicketPageSize;
        co_await Repository().Synchronize(std::move(*tickets));
        co_return morePages;
    } catch (...) {
        // Swallowed on purpose: returning false lets LoadTicketPage end with its token, so the
        // upload still follows, and the run fails at its end through DeferredFailure.
        _deferredFailure = "Not all tickets were downloaded: " + Logged("Ticket Download Failed");
        co_return false;
    }
}

Task<Text> RemoteDataService::Upload()
{
    QStringList failures;

    NotifyCurrentStep("Uploading Field Tickets", 10);
    const std::vector<FieldTicketDTO> tickets = co_await Repository().GetTicketsToSubmit();
    // CurrentStep() divides by this, so it must be set before the first SubmitNextTicket. With no
    // tickets the loop below does not run, and nothing divides by zero.
    _ticketCount = int(tickets.size());
    if (tickets.empty())
        NotifyCurrentStep("No Field Tickets To Submit", 40);
    // Each ticket has its own try block, so one failure is noted and the rest still go. The list
    // supplies the ids and numbers; the content to send is read afresh.
    for (const FieldTicketDTO& ticket : tickets) {
        try {
            co_await SubmitNextTicket(ticket.LocalId);
        } catch (...) {
            const QString subject = "Ticket " + ticket.TicketNumber.OrEmpty() + " was not submitted";
            failures.append(subject + ": " + Logged(subject));
        }
    }

    // Continues from the id of the last file, whether it went or not. A failed file stays in the
    // queue, and asking for the lowest id again would return it for ever.
    for (auto file = co_await Repository().GetFileToSubmit(); file;
         file = co_await Repository().GetFileToSubmit(file->Id)) {
        try {
            co_await SubmitNextFile(*file);
        } catch (...) {
            Log::Error("File Not Submitted: " + file->Path.OrEmpty(), std::current_exception());
            failures.append("A signed document was not submitted: " + MessageOf(std::current_exception()));
        }
    }

    NotifyCurrentStep("Field Tickets Submitted", 100);
    co_return failures.isEmpty() ? Text(ApiStrings::UploadTicketsComplete) : Text(Summary(failures));
}

Task<> RemoteDataService::SubmitNextTicket(Guid id)
{
    // Raised before the work, and also for a ticket that is then skipped, so that the last one
    // reaches the full count. With four tickets the steps are 12, 25, 37 and 50.
    _stepIndex += TicketBatchSize;
    NotifyCurrentStep("Uploading " + StepDescription(), CurrentStep());
    // Read again: the tickets before it may have taken minutes, in which the crew can take this one back.
    const std::optional<FieldTicketDTO> ticket = co_await Repository().GetTicketToSubmit(id);
    // Returns without an exception: a ticket that was withdrawn or deleted meanwhile is not a
    // failure of the upload.
    if (!ticket || ticket->Status != RemoteTicketStatus::Pending)
        co_return;

    TicketUploadRequestModel request{.Token = _token, .FieldTickets = {*ticket}};
    request.KpiEntries = co_await Repository().GetKpisToSubmit({id});
    const Answer answer = co_await WebApiService::PostAsync(GetUrl(ApiStrings::DataSubmitUrl), ToJson(request));
    // TicketSubmitFailure does not return, so the answer below is known to hold a value.
    if (!answer)
        TicketSubmitFailure();
    co_await TicketSubmitted(std::move(request), *answer);
}

void RemoteDataService::TicketSubmitFailure()
{
    NotifyCurrentStep("UPLOAD FAILED: " + StepDescription(), CurrentStep());
    throw Error("The upload failed.");
}

// Checks the receipt in a fixed order: refusal, then removal of foreign acknowledgements, then
// storing, and last whether the ticket itself was acknowledged. The request is needed for
// comparison and must hold a ticket.
Task<> RemoteDataService::TicketSubmitted(TicketUploadRequestModel request, QByteArray data)
{
    NotifyCurrentStep("Updating " + StepDescription(), CurrentStep());
    auto receipt = ReadAnswer<TicketUploadResponseModel>(data);
    if (receipt && !receipt->Valid)
        throw Error("The server refused it.");
    if (receipt) {
        KeepRequested(receipt->FieldTickets, request.FieldTickets, "ticket");
        KeepRequested(receipt->KpiEntries, request.KpiEntries, "questionnaire");
        // Stored before the last check, so acknowledged questionnaires are kept even when the
        // ticket's own acknowledgement is missing and this method throws.
        co_await Repository().MarkSubmitted(*receipt);
    }
    const Guid id = request.FieldTickets.Items().front().LocalId;
    // A matching LocalId with a ServerId of 0 does not count as delivered.
    const auto acknowledges = [&](const SyncDataModel& item) { return item.LocalId == id && item.ServerId != 0; };
    if (!receipt || std::ranges::none_of(receipt->FieldTickets, acknowledges))
        throw Error("The server did not acknowledge it.");
}

Task<> RemoteDataService::SubmitNextFile(FileStagingModel file)
{
    NotifyCurrentStep("Uploading File", 65);
    // An absolute name comes back from filePath unchanged and need not lie under the local folder,
    // which is why that is tested separately.
    const QString path = QDir(LocalFolder::Path()).filePath(file.Path.OrEmpty());
    const bool inside = LocalFolder::Contains(path);
    if (!inside || !QFileInfo(path).isFile()) {
        // No later run could do better.
        co_await Repository().MarkFileAsSubmitted(file.Id);
        // Thrown after the removal, so this run reports the loss and later ones no longer meet the
        // file.
        throw Error(inside ? "The file no longer exists." : "The file is not in the local folder.");
    }

    const QString url = GetUrl(ApiStrings::DataSubmitFileUrl) + "?ticket=" + QString::number(file.TicketId) +
                        "&token=" + Escaped(_token) + "&type=" + Escaped(file.Type.OrEmpty());
    const auto answer = co_await WebApiService::UploadFileAsync(url, path);
    if (!answer)
        throw Error("The upload failed.");

    co_await FileSubmitComplete({file.Id, *answer});
}

Task<> RemoteDataService::FileSubmitComplete(FileUploadEventArgs model)
{
    NotifyCurrentStep("Processing File", 70);
    // Throwing here leaves the file in the queue for a later run; only an accepted file is
    // removed.
    if (!AcceptsFile(model.Data))
        throw Error("The server did not accept it.");
    co_await Repository().MarkFileAsSubmitted(model.Id);
}

Task<Text> RemoteDataService::RequestSignature(Guid id, QString recipient)
{
    TicketEmailRequestModel request{.Token = _token, .Recipient = recipient};
    // The status is not checked here, so a ticket that is no longer Pending can be e-mailed as
    // well.
    request.FieldTicket = co_await Repository().GetTicketToSubmit(id);
    if (!request.FieldTicket)
        co_return Text("No Ticket Found");

    const auto answer = co_await WebApiService::PostAsync(GetUrl(ApiStrings::DataSendEmailUrl), ToJson(request));
    co_return answer ? SignatureRequested(*answer) : LogFailure();
}

// Looks at `Valid` alone and records no acknowledgement in the store. An unreadable answer is
// logged and gives the same result as a refusal.
Text RemoteDataService::SignatureRequested(const QByteArray& data)
{
    try {
        if (const auto receipt = ReadAnswer<TicketUploadResponseModel>(data); receipt && receipt->Valid)
            return "Success";
    } catch (const Error&) {
        Logged("Signature Request Failed");
    }
    return "Upload Failed!";
}

Task<RemoteDataService::Answer> RemoteDataService::RequestChanges(const char* endpoint)
{
    // Only the ticket loop moves _page, so data and orders ask for page 0.
    const DataLookupRequestModel request{.Page = _page, .Token = _token, .LastSync = _lastSync};
    return WebApiService::PostAsync(GetUrl(endpoint), ToJson(request));
}

// Opened on first use and kept until RunPhase releases it, so the reference must not outlive the
// phase.
DataSyncManager& RemoteDataService::Repository()
{
    if (!_repository)
        _repository = std::make_unique<DataSyncManager>(Schema::DatabasePath());
    return *_repository;
}

const QString& RemoteDataService::GetBaseUrl()
{
    if (_url.isEmpty())
        _url = UsesProdServer(SettingsContainer()) ? ApiStrings::ProdUrl() : ApiStrings::AltUrl();
    return _url;
}

bool RemoteDataService::UsesProdServer(const SettingsContainer& settings)
{
    // Without a stored choice the production server is used.
    return settings.Get<bool>(ConfigKeys::ProdServerKey).value_or(true);
}

QString RemoteDataService::StepDescription() const
{
    return QString("Ticket %1 of %2").arg(_stepIndex).arg(_ticketCount);
}

void RemoteDataService::NotifyCurrentStep(const QString& message, int step)
{
    emit OnProgressUpdate({message, step});
}

} // namespace Velq
