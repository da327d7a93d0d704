#include "sync/merge/TicketMerge.h"

#include "model/FieldTicket.h"
#include "sync/merge/Acknowledgement.h"
#include "sync/merge/Batches.h"
#include "sync/merge/Conversion.h"
#include "sync/merge/OrderMerge.h"
#include "sync/merge/UploadBuilder.h"
#include "sync/protocol/ApiStrings.h"

#include <QScopeGuard>

namespace Velq {
namespace {

using RowKeys = std::vector<SyncDataModel>;

/// Writes the downloaded rows of one ticket.
class RowMerge
{
public:
    RowMerge(Database& database, const Guid& ticketId, TicketKeys::Children& keys)
        : _database(database), _ticketId(ticketId), _keys(keys)
    {}

    /// Lines are the only rows that a download removes: one that the office struck must not be billed.
    void MergeLines(const NullableList<FieldTicketLineItemDTO>& downloads, bool keepUnsent)
    {
        if (downloads.IsNull())
            return;

        QSet<Guid> downloaded;
        for (const FieldTicketLineItemDTO& download : downloads) {
            const std::size_t storedCount = _keys.LineItems.size();
            auto line = RowFor<FieldTicketLineItem>(download, _keys.LineItems);
            if (_keys.LineItems.size() == storedCount)
                KeepPriceRule(line);
            _database.InsertOrReplace(line);
            downloaded.insert(line.LocalId);
        }

        std::erase_if(_keys.LineItems, [&](const SyncDataModel& key) {
            const bool stays = downloaded.contains(key.LocalId) || (keepUnsent && key.ServerId == 0);
            if (!stays)
                _database.Delete(Converted<FieldTicketLineItem>(key));
            return !stays;
        });
    }

    void MergeHoursAndCrew(const FieldTicketDTO& ticket)
    {
        RowKeys hours;
        for (const FieldTicketHoursDTO& download : ticket.Hours)
            hours.push_back({Store<FieldTicketHours>(download, _keys.Hours), download.ServerId});

        for (const FieldTicketEmployeeDTO& member : ticket.Employees) {
            const Guid crewRowId = Store<FieldTicketEmployee>(member, _keys.Employees);
            for (const FieldTicketShiftDTO& download : member.Shifts) {
                const auto worked = WithServerId(hours, download.HoursEntryId);
                if (worked == hours.end())
                    continue;
                auto shift = RowFor<FieldTicketShift>(download, _keys.Shifts);
                shift.EmployeeEntryId = crewRowId;
                shift.HoursEntryId = worked->LocalId;
                _database.InsertOrReplace(shift);
            }
        }
    }

    void MergeEquipment(const NullableList<FieldTicketEquipmentDTO>& downloads)
    {
        for (const FieldTicketEquipmentDTO& download : downloads)
            Store<FieldTicketEquipment>(download, _keys.Equipment);
    }

private:
    static RowKeys::iterator WithServerId(RowKeys& keys, int serverId)
    {
        return serverId == 0 ? keys.end() : std::ranges::find(keys, serverId, &SyncDataModel::ServerId);
    }

    /// The row to write, with its key entered in `keys`. Rows made in the office come without a LocalId every time,
    /// and are recognised by their server id.
    template <class Row, class Download>
    Row RowFor(const Download& download, RowKeys& keys) const
    {
        auto key = download.LocalId.isNull() ? WithServerId(keys, download.ServerId)
                                             : std::ranges::find(keys, download.LocalId, &SyncDataModel::LocalId);
        if (key == keys.end())
            key = keys.insert(key, {OwnOrNew(download.LocalId)});
        key->ServerId = download.ServerId;

        auto row = Converted<Row>(download);
        row.LocalId = key->LocalId;
        row.TicketId = _ticketId;
        return row;
    }

    template <class Row, class Download>
    Guid Store(const Download& download, RowKeys& keys)
    {
        const Row row = RowFor<Row>(download, keys);
        _database.InsertOrReplace(row);
        return row.LocalId;
    }

    /// The rule and its minimum are not on the wire, and the line's price depends on them.
    void KeepPriceRule(FieldTicketLineItem& line)
    {
        using Line = FieldTicketLineItem;
        const Ref<Line> stored = _database.Table<Line>()
                                     .Only(&Line::Minimum, &Line::PriceRules, &Line::ProductId)
                                     .SingleOrDefault(Col(&Line::LocalId) == line.LocalId);
        // They are the product's, so they go when the office puts another product on the line.
        if (stored && !(stored->ProductId && line.ProductId && stored->ProductId != line.ProductId)) {
            line.Minimum = stored->Minimum;
            line.PriceRules = stored->PriceRules;
        }
    }

    Database& _database;
    const Guid _ticketId;
    TicketKeys::Children& _keys;
};

FieldTicket MergedHeader(const FieldTicket& stored, const FieldTicketDTO& download, const QHash<int, Guid>& orders)
{
    FieldTicket ticket = stored;
    CopyMatchingMembers(download, ticket);

    const auto keep = [&](auto... members) { ((ticket.*members = stored.*members), ...); };
    using T = FieldTicket;
    // These travel only upward.
    keep(&T::LocalId, &T::Field, &T::SubmitDescription, &T::CustomerEmail, &T::SendCustomerEmail,
         &T::SendSignatureEmail, &T::SignatureEmail, &T::CustomerSignatureSkippedReason, &T::CustomerId,
         &T::DiscountAmount, &T::DiscountType, &T::Total);
    if (stored.ServerId != 0)
        keep(&T::ServerId);
    // Our own upload coming back: stored as the first name, it would double the last name next time.
    if (download.CustomerSignatureName == Text(ComposedSignerName(stored)))
        keep(&T::CustomerSignatureName);
    else if (download.CustomerSignatureName.OrEmpty().endsWith(' ' + stored.CustomerSignatureLastName.OrEmpty()))
        ticket.CustomerSignatureLastName = nullptr;

    // On the device Signed means "signed and not yet sent", and Pending "waiting to be sent". A ticket that comes down
    // is on the server, whatever status the server echoes.
    ticket.Status = std::min(download.Status, RemoteTicketStatus::Approved);
    if (ticket.Status == RemoteTicketStatus::Pending)
        ticket.Status = RemoteTicketStatus::Submitted;

    const auto order = orders.find(download.JobOrderId.value_or(0));
    ticket.JobOrderId = order == orders.end() ? std::nullopt : download.JobOrderId;
    ticket.JobOrderLocalId = order == orders.end() ? Guid() : *order;
    return ticket;
}

Ref<FieldTicket> FindStored(Database& database, const TicketKeys& keys, const FieldTicketDTO& download)
{
    if (auto same = download.LocalId.isNull() ? nullptr : database.Find<FieldTicket>(download.LocalId))
        return same;
    const std::optional<Guid> localId = keys.LocalIdOf(download.ServerId);
    return localId ? database.Find<FieldTicket>(*localId) : nullptr;
}

void MergeTicket(Database& database, TicketKeys& keys, const MergedVersions& versions, const FieldTicketDTO& download,
                 const QHash<int, Guid>& orders)
{
    Ref<FieldTicket> stored = FindStored(database, keys, download);

    // The server has the ticket but its answer never arrived. Sending it again as a new one would bill it twice.
    if (stored && stored->ServerId == 0 && download.ServerId != 0)
        Acknowledge(database, *stored, download.ServerId);
    if (stored && (stored->Status == RemoteTicketStatus::Pending || stored->Status == RemoteTicketStatus::Signed))
        return;

    const bool editable = stored && IsEditable(stored->Status);
    if (editable && versions.IsRepeat(download))
        return;
    if (!stored) {
        stored = New<FieldTicket>();
        stored->LocalId = OwnOrNew(download.LocalId);
    }
    FieldTicket ticket = MergedHeader(*stored, download, orders);
    database.InsertOrReplace(ticket);
    keys.Add(ticket.LocalId, ticket.ServerId);

    RowMerge rows(database, ticket.LocalId, keys.ChildrenOf(ticket.LocalId));
    rows.MergeLines(download.LineItems, editable);
    rows.MergeHoursAndCrew(download);
    rows.MergeEquipment(download.Equipment);
}

} // namespace

void TicketMerge::MergePage(Database& database, const std::vector<FieldTicketDTO>& page)
{
    auto forgetKeys = qScopeGuard([this] { _keys.Forget(); });
    if (std::exchange(_firstPage, false) && page.size() >= ApiStrings::TicketPageSize)
        _keys.LoadAll(database);

    if (!_versions)
        _versions.emplace(database.Path());
    std::vector<int> orderIds;
    orderIds.reserve(page.size());
    for (const FieldTicketDTO& download : page)
        orderIds.push_back(download.JobOrderId.value_or(0));
    const QHash<int, Guid> orders = FindOrderKeys(database, orderIds);

    WriteInBatches(
        database, page,
        [&](const FieldTicketDTO& download) { MergeTicket(database, _keys, *_versions, download, orders); },
        [&] { _keys.Refresh(database, page); });
    forgetKeys.dismiss();
    _versions->Record(page);
}

} // namespace Velq
