/*
 * Holds a company's records in memory and answers devices from them, noting for each order and
 * ticket when it last changed. Changes to orders and tickets, whether from the office or a device,
 * go through Accept, which replaces or adds the record and has Number fill in missing ids. The
 * change time is then renewed, and the Get methods compare it with the device's last sync. With an
 * archive, tickets, files and installations are also saved, and Restore brings them back during
 * construction.
 */
#include "practice/Office.h"

#include "practice/Archive.h"
#include "practice/Records.h"
#include "sync/protocol/ApiStrings.h"

namespace Velq::Practice {
namespace {

constexpr int FirstInstallNumber = 17;

template <class T, class Member, class Value>
const T* FindOrNull(const std::vector<T>& records, Member member, const Value& value)
{
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : &*found;
}

// Picks the records changed at `since` or later, in the order held. Unchanged ones use up neither
// `skip` nor `take`: with a skip of 2, the first two changed records are passed over and the third
// is taken.
template <class T>
std::vector<T> ChangedSince(const std::vector<T>& records, const QHash<int, DateTime>& changed, DateTime since,
                            qint64 skip = 0, std::size_t take = SIZE_MAX)
{
    std::vector<T> page;
    for (const T& record : records) {
        if (page.size() < take && changed[record.ServerId] >= since && skip-- <= 0)
            page.push_back(record);
    }
    return page;
}

} // namespace

Office::Office(CompanyData company, const QString& folder)
    : _company(std::move(company)), _referenceChanged(DateTime::UtcNow())
{
    if (!folder.isEmpty())
        _archive = std::make_unique<Archive>(folder);

    // Orders are dated from today and so are news after every start. Tickets are not: a crew may be editing them.
    const DateTime founded = _archive ? _archive->Founded() : _referenceChanged;
    for (const JobOrderDTO& order : _company.Orders)
        _orderChanged[order.ServerId] = _referenceChanged;
    for (const FieldTicketDTO& ticket : _company.Tickets)
        _ticketChanged[ticket.ServerId] = founded;
    // Has to follow the loops above, so that the saved change times replace the founding date, and
    // precede the search for the highest id, so that restored rows count in it.
    if (_archive)
        Restore();

    // Finds the highest id in use, nested rows included. If that is 512, the next new row gets
    // 513, whatever kind of record it belongs to.
    const auto note = [&](const auto& records) {
        for (const auto& record : records)
            ForEachRecord(record, [&](const SyncDataModel& row) { _lastId = std::max(_lastId, row.ServerId); });
    };
    note(_company.Orders);
    note(_company.Tickets);
    note(_kpiEntries);
}

Office::~Office() = default;

void Office::Restore()
{
    _installations = _archive->Installations();
    _files = _archive->Files();
    for (auto& [ticket, kpiEntries, changed] : _archive->Tickets()) {
        const int id = ticket.ServerId;
        // The saved version takes the place of the one the company started with; otherwise the
        // ticket would be held twice.
        std::erase_if(_company.Tickets, [&](const FieldTicketDTO& held) { return held.ServerId == id; });
        _ticketChanged[id] = changed;
        _company.Tickets.push_back(std::move(ticket));
        _kpiEntries.insert(_kpiEntries.end(), kpiEntries.begin(), kpiEntries.end());
    }
}

const FieldTicketDTO* Office::FindTicket(const Guid& localId) const
{
    return FindOrNull(_company.Tickets, &FieldTicketDTO::LocalId, localId);
}

const FieldTicketDTO* Office::FindTicket(const QString& ticketNumber) const
{
    return FindOrNull(_company.Tickets, &FieldTicketDTO::TicketNumber, Text(ticketNumber));
}

/// Gives an id to each row that has none: the one it had in the earlier version, or else a new one.
template <class T>
void Office::Number(T& record, const T* earlier)
{
    QHash<Guid, int> known;
    if (earlier) {
        ForEachRecord(*earlier, [&](const SyncDataModel& row) { known[row.LocalId] = row.ServerId; });
        // Rows without a local id would all share this key, and new ones would then take over an
        // id that belongs to another row.
        known.remove(Guid());
        // A device that never heard the answer to its upload sends the ticket with id 0 again; it
        // gets the id it was given the first time.
        record.ServerId = earlier->ServerId;
    }
    ForEachRecord(record, [&](SyncDataModel& row) {
        // Say the earlier version has row A with id 40, and _lastId is 90. If A comes back with 0
        // it gets 40 again, while a row not seen before gets 91.
        if (row.ServerId == 0)
            row.ServerId = known.contains(row.LocalId) ? known[row.LocalId] : ++_lastId;
        // Ids can also come in with the record, so the counter has to stay at or above them.
        _lastId = std::max(_lastId, row.ServerId);
    });
}

// Stores a record in place of the one that shares its server id or local id, or else at the end.
// The reference returned points into the vector and is good only until that vector next changes.
template <class T>
T& Office::Accept(std::vector<T>& held, T record)
{
    const auto earlier = std::ranges::find_if(held, [&](const T& other) {
        // Null local ids are not compared, or else two unrelated records without one would be
        // taken for the same.
        return other.ServerId == record.ServerId || (!record.LocalId.isNull() && other.LocalId == record.LocalId);
    });
    if (earlier == held.end()) {
        Number(record);
        return held.emplace_back(std::move(record));
    }
    // Must run before the assignment below, which overwrites the version that the ids are taken
    // from.
    Number(record, &*earlier);
    return *earlier = std::move(record);
}

// Finishes each change to a ticket: devices see it as news from now on, and the archive, if there
// is one, gets the ticket together with the KPI entries that name its local id.
void Office::Touch(FieldTicketDTO& ticket)
{
    CompleteTicket(ticket);
    _ticketChanged[ticket.ServerId] = DateTime::UtcNow();
    if (!_archive)
        return;
    Archive::Ticket kept{.Record = ticket};
    std::ranges::copy_if(_kpiEntries, std::back_inserter(kept.KpiEntries),
                         [&](const KPIEntryDTO& entry) { return entry.FieldTicketId == ticket.LocalId; });
    _archive->Save(kept);
}

void Office::ChangeReferenceData(const std::function<void(DataLookupResponseModel&)>& change)
{
    change(_company.Reference);
    _referenceChanged = DateTime::UtcNow();
}

int Office::AddOrder(JobOrderDTO order)
{
    const int id = Accept(_company.Orders, std::move(order)).ServerId;
    _orderChanged[id] = DateTime::UtcNow();
    return id;
}

void Office::ChangeOrder(int serverId, const std::function<void(JobOrderDTO&)>& change)
{
    // The change is made to a copy, which then goes in like any new version. Rows that `change`
    // adds are thereby numbered, and the change time is renewed.
    JobOrderDTO order = ById(_company.Orders, serverId);
    change(order);
    AddOrder(std::move(order));
}

int Office::AddTicket(FieldTicketDTO ticket)
{
    FieldTicketDTO& held = Accept(_company.Tickets, std::move(ticket));
    Touch(held);
    return held.ServerId;
}

void Office::ChangeTicket(int serverId, const std::function<void(FieldTicketDTO&)>& change)
{
    FieldTicketDTO ticket = ById(_company.Tickets, serverId);
    change(ticket);
    AddTicket(std::move(ticket));
}

void Office::SendBack(int serverId)
{
    ChangeTicket(serverId, [](FieldTicketDTO& ticket) { ticket.Status = RemoteTicketStatus::CorrectionRequired; });
}

void Office::Approve(int serverId)
{
    ChangeTicket(serverId, [](FieldTicketDTO& ticket) { ticket.Status = RemoteTicketStatus::Approved; });
}

LoginResponseModel Office::Login(const LoginRequestModel& request)
{
    if (request.Token != ApiStrings::ClientSyncToken() || request.UserName != Account.UserName ||
        request.Password != Account.Password)
        return {};

    const QString installation = request.InstallIdentifier.OrEmpty();
    if (!_installations.contains(installation)) {
        _installations.append(installation);
        if (_archive)
            _archive->SaveInstallations(_installations);
    }
    return {.Success = true,
            .InstallNumber = QString::number(FirstInstallNumber + _installations.indexOf(installation)),
            .DisplayName = Account.DisplayName,
            .LoginToken = Account.Token};
}

DataLookupResponseModel Office::GetData(const DataLookupRequestModel& request) const
{
    if (request.Token != Account.Token)
        return {};
    // Reference data goes out whole or not at all. Valid is set in both cases, so an empty but
    // valid answer means that nothing has changed.
    DataLookupResponseModel answer =
        _referenceChanged >= request.LastSync ? _company.Reference : DataLookupResponseModel();
    answer.Valid = true;
    return answer;
}

std::optional<std::vector<JobOrderDTO>> Office::GetOrders(const DataLookupRequestModel& request) const
{
    if (request.Token != Account.Token)
        return std::nullopt;
    return ChangedSince(_company.Orders, _orderChanged, request.LastSync);
}

std::optional<std::vector<FieldTicketDTO>> Office::GetTickets(const DataLookupRequestModel& request) const
{
    if (request.Token != Account.Token)
        return std::nullopt;
    return ChangedSince(_company.Tickets, _ticketChanged, request.LastSync,
                        qint64(request.Page) * ApiStrings::TicketPageSize, ApiStrings::TicketPageSize);
}

TicketUploadResponseModel Office::SubmitTickets(const TicketUploadRequestModel& request)
{
    if (request.Token != Account.Token)
        return {};

    TicketUploadResponseModel answer{true, std::vector<SyncDataModel>(), std::vector<SyncDataModel>()};
    // The entries go first because AddTicket saves each ticket with the entries already held. The
    // other way round, the archive would miss those of this upload.
    for (const KPIEntryDTO& entry : request.KpiEntries)
        answer.KpiEntries.Add({entry.LocalId, Accept(_kpiEntries, entry).ServerId});
    for (FieldTicketDTO ticket : request.FieldTickets) {
        _ticketsReceivedAsNew += ticket.ServerId == 0 ? 1 : 0;
        // Whatever status the device sent, a ticket that has arrived counts as submitted.
        ticket.Status = RemoteTicketStatus::Submitted;
        // The local id goes back beside the server id, so that the device can tell which of its
        // tickets got which id.
        answer.FieldTickets.Add({ticket.LocalId, AddTicket(ticket)});
    }
    return answer;
}

FileUploadResponseModel Office::SubmitFile(const QString& token, UploadedFile file)
{
    // Each ticket held has a change time, so this also turns down files for unknown tickets.
    if (token != Account.Token || !_ticketChanged.contains(file.TicketId))
        return {};

    if (_archive)
        _archive->Save(file);
    // A file sent again replaces the one with the same ticket, type and name.
    std::erase_if(_files, [&](const UploadedFile& held) {
        return held.TicketId == file.TicketId && held.Type == file.Type && held.Name == file.Name;
    });
    _files.push_back(std::move(file));
    return {.Valid = true};
}

TicketUploadResponseModel Office::SendEmail(const TicketEmailRequestModel& request)
{
    if (request.Token != Account.Token || request.Recipient.IsNullOrEmpty() || !request.FieldTicket)
        return {};
    // No mail is sent. The request is only kept in memory for Emails(), and is not archived.
    _emails.push_back(request);
    return {.Valid = true};
}

} // namespace Velq::Practice
