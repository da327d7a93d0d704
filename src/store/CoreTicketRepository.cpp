// Loading, saving and deleting tickets and their rows.

#include "store/CoreTicketRepository.h"

#include "store/TicketLoader.h"

namespace Velq {
namespace {

// Upsert inserts or replaces without a condition, UpsertIfEditable first checks the status of the
// stored ticket, and Update is meant for a ticket that is already stored.
enum class HeaderWrite { Upsert, UpsertIfEditable, Update };

// Writes a copy of the header and returns the caller's own object, or an empty Ref when the write
// was refused. Reading the stored row and writing the new one share a single Write call, because
// the decision and the merged ServerId depend on what is stored at that moment.
Task<Ref<FieldTicket>> WriteHeader(AsyncConnection& db, Ref<FieldTicket> ticket, HeaderWrite write)
{
    const auto serverId =
        co_await db.Write([header = *ticket, write](Database& database) mutable -> std::optional<int> {
            // Two columns are enough to decide on the write, so the stored header is not read in
            // full.
            const auto stored = database.Table<FieldTicket>()
                                    .Only(&FieldTicket::ServerId, &FieldTicket::Status)
                                    .SingleOrDefault(Col(&FieldTicket::LocalId) == header.LocalId);
            // The stored status counts, not the one in the caller's object, which may be out of
            // date. A ticket with no stored row passes and is inserted.
            if (stored && write == HeaderWrite::UpsertIfEditable && !IsEditable(stored->Status))
                return {};
            // The sync process may have uploaded the ticket since it was loaded. Without its id it would be billed
            // again.
            if (stored && header.ServerId == 0)
                header.ServerId = stored->ServerId;
            if (write == HeaderWrite::Update)
                database.Update(header);
            else
                database.InsertOrReplace(header);
            // The id travels back as the result because the lambda works on its own copy. Zero is
            // a valid answer for a ticket without a server id; only an empty optional means
            // refusal.
            return header.ServerId;
        });
    if (!serverId)
        co_return Ref<FieldTicket>();
    // With 0 in memory and 412 stored, the row is written with 412 and the caller's object now
    // receives it too. An id that the object already has is left alone.
    if (ticket->ServerId == 0)
        ticket->ServerId = *serverId;
    co_return ticket;
}

// Copies ids and names from the attached objects into the plain members that are stored. Where no
// object is attached, the existing id and name stay, so a ticket loaded without its company does
// not lose it.
void CompleteHeader(FieldTicket& ticket)
{
    if (ticket.Company) {
        ticket.CompanyId = ticket.Company->ServerId;
        ticket.CompanyName = ticket.Company->Name;
    }
    if (ticket.Location) {
        ticket.LocationId = ticket.Location->ServerId;
        ticket.LocationName = ticket.Location->Name;
    }
    if (ticket.JobType) {
        ticket.JobTypeId = ticket.JobType->ServerId;
        ticket.JobTypeName = ticket.JobType->JobName;
        // A job type without a division gives 0, because the ticket's member is not optional.
        ticket.DivisionId = ticket.JobType->DivisionId.value_or(0);
    }
    // Before the write, so that a second save that overlaps this one replaces the same row.
    if (ticket.LocalId.isNull())
        ticket.LocalId = NewGuid();
}

// The fold runs one delete statement per row type; each type must have a TicketId member.
template <class... Row>
void DeleteRows(Database& database, const Guid& ticketId)
{
    (database.Table<Row>().Where(Col(&Row::TicketId) == ticketId).Delete(), ...);
}

} // namespace

Task<List<FieldTicket>> CoreTicketRepository::GetAsync()
{
    return Select<FieldTicket>();
}

Task<int> CoreTicketRepository::GetCountAsync()
{
    return Count<FieldTicket>();
}

Task<Ref<FieldTicket>> CoreTicketRepository::GetAsync(Guid ticketId)
{
    // Loads through TicketLoader, because a ticket is more than its header and Find would not be
    // enough.
    return db.Read([ticketId](Database& database) { return TicketLoader::LoadTicket(database, ticketId); });
}

Task<Ref<FieldTicketLineItem>> CoreTicketRepository::GetLineItemAsync(Guid id)
{
    return db.Read([id](Database& database) { return TicketLoader::LoadLineItem(database, id); });
}

Task<Ref<FieldTicketEquipment>> CoreTicketRepository::GetEquipmentAsync(Guid id)
{
    return db.Read([id](Database& database) { return TicketLoader::LoadEquipment(database, id); });
}

Task<Ref<FieldTicketHours>> CoreTicketRepository::GetHoursAsync(Guid id)
{
    return Find<FieldTicketHours>(id);
}

Task<Ref<FieldTicketEmployee>> CoreTicketRepository::GetEmployeesAsync(Guid id)
{
    return db.Read([id](Database& database) { return TicketLoader::LoadEmployee(database, id); });
}

Task<List<FieldTicket>> CoreTicketRepository::GetAsync(Text search)
{
    return Select<FieldTicket>(Col(&FieldTicket::WorkDescription).Contains(search));
}

Task<List<FieldTicket>> CoreTicketRepository::GetForCustomerAsync(int customerId)
{
    return Select<FieldTicket>(Col(&FieldTicket::CompanyId) == customerId);
}

Task<Ref<FieldTicket>> CoreTicketRepository::UpsertAsync(Ref<FieldTicket> ticket)
{
    // Must come first: WriteHeader copies the ticket, and values completed after that would miss
    // the stored row.
    CompleteHeader(*ticket);
    return WriteHeader(db, std::move(ticket), HeaderWrite::Upsert);
}

Task<Ref<FieldTicket>> CoreTicketRepository::UpsertIfEditableAsync(Ref<FieldTicket> ticket)
{
    CompleteHeader(*ticket);
    return WriteHeader(db, std::move(ticket), HeaderWrite::UpsertIfEditable);
}

Task<Ref<FieldTicket>> CoreTicketRepository::UpdateSignatureAsync(Ref<FieldTicket> ticket)
{
    // Skips CompleteHeader, so ids and names are written as the ticket holds them and the ticket
    // must already have its LocalId.
    return WriteHeader(db, std::move(ticket), HeaderWrite::Update);
}

Task<Ref<FieldTicket>> CoreTicketRepository::UpdateSignatureAsync(Guid ticketId,
                                                                  std::function<void(FieldTicket&)> change)
{
    // The header is read, changed and written within one Write call, so members that change does
    // not touch keep their stored values. The callback runs inside that call and should be short.
    return db.Write([ticketId, change = std::move(change)](Database& database) {
        Ref<FieldTicket> header = database.Find<FieldTicket>(ticketId);
        // An unknown id leaves change uncalled, and the empty Ref tells the caller so.
        if (header) {
            change(*header);
            database.Update(*header);
        }
        return header;
    });
}

Task<Ref<FieldTicketLineItem>> CoreTicketRepository::UpsertAsync(Ref<FieldTicketLineItem> ticket)
{
    // Save stores the row as it is: unlike the ticket's upsert, it assigns no LocalId, so the
    // caller must have set one.
    return Save(std::move(ticket));
}

Task<Ref<FieldTicketEmployee>> CoreTicketRepository::UpsertAsync(Ref<FieldTicketEmployee> ticket)
{
    return Save(std::move(ticket));
}

Task<Ref<FieldTicketEquipment>> CoreTicketRepository::UpsertAsync(Ref<FieldTicketEquipment> ticket)
{
    return Save(std::move(ticket));
}

Task<Ref<FieldTicketHours>> CoreTicketRepository::UpsertAsync(Ref<FieldTicketHours> ticket)
{
    return Save(std::move(ticket));
}

Task<Ref<FieldTicketShift>> CoreTicketRepository::UpsertAsync(Ref<FieldTicketShift> ticket)
{
    return Save(std::move(ticket));
}

Task<> CoreTicketRepository::DeleteAsync(Guid ticketId)
{
    // Removes the header alone and leaves the ticket's rows; DeleteWithRowsAsync is the call that
    // takes rows along.
    return Delete<FieldTicket>(ticketId);
}

Task<> CoreTicketRepository::DeleteAsync(Ref<FieldTicketLineItem> ticket)
{
    // Only the LocalId is used, so the row object may be out of date, but it must not be null.
    return Delete<FieldTicketLineItem>(ticket->LocalId);
}

Task<> CoreTicketRepository::DeleteAsync(Ref<FieldTicketEmployee> ticket)
{
    return Delete<FieldTicketEmployee>(ticket->LocalId);
}

Task<> CoreTicketRepository::DeleteAsync(Ref<FieldTicketEquipment> ticket)
{
    return Delete<FieldTicketEquipment>(ticket->LocalId);
}

Task<> CoreTicketRepository::DeleteAsync(Ref<FieldTicketHours> ticket)
{
    return Delete<FieldTicketHours>(ticket->LocalId);
}

Task<> CoreTicketRepository::DeleteAsync(Ref<FieldTicketShift> ticket)
{
    return Delete<FieldTicketShift>(ticket->LocalId);
}

Task<> CoreTicketRepository::DeleteWithRowsAsync(Guid ticketId)
{
    // Rows and header go in the same Write call, with the rows first, so that the header is the
    // last to disappear.
    return db.Write([ticketId](Database& database) {
        DeleteRows<FieldTicketLineItem, FieldTicketEquipment, FieldTicketEmployee, FieldTicketHours>(database,
                                                                                                     ticketId);
        database.Table<FieldTicket>().Where(Col(&FieldTicket::LocalId) == ticketId).Delete();
    });
}

} // namespace Velq
