/*
 * Reads ticket rows from the database and attaches the records that their ids refer to. LoadTicket
 * fetches the ticket, then its child lists by ticket id, and then completes the employee,
 * equipment and line item rows in place. The loaders for a single row run the same completion, so
 * a row is filled alike whether it comes alone or with its ticket. Each lookup is a query of its
 * own, so a caller that needs them all to see one moment of the file has to put a snapshot around
 * the call.
 */
#include "store/TicketLoader.h"

namespace Velq::TicketLoader {
namespace {

template <class Row>
List<Row> RowsOf(Database& database, const Guid& ticketId)
{
    return database.Matching<Row>(&Row::TicketId, ticketId);
}

void Complete(Database& database, FieldTicketLineItem& line)
{
    line.Product = database.Find<Product>(line.ProductId);
}

void Complete(Database& database, FieldTicketEquipment& row)
{
    row.Category = database.Find<EquipmentCategory>(row.CategoryId);
    row.Equipment = database.Find<EquipmentItem>(row.EquipmentId);
}

void Complete(Database& database, FieldTicketEmployee& row, const List<FieldTicketShift>& ticketShifts)
{
    // Appends, so a second run on the same row would list its shifts twice.
    std::ranges::copy_if(ticketShifts, std::back_inserter(row.Shifts.Edit()),
                         [&](const auto& shift) { return shift->EmployeeEntryId == row.LocalId; });
    row.Employee = database.Find<Employee>(row.EmployeeId);
    row.JobType = database.Find<JobType>(row.JobTypeId);
}

template <class Row>
Ref<Row> LoadRow(Database& database, const Guid& id)
{
    Ref<Row> row = database.Find<Row>(id);
    if (row)
        Complete(database, *row);
    return row;
}

} // namespace

Ref<FieldTicket> LoadTicket(Database& database, const Guid& id)
{
    Ref<FieldTicket> ticket = database.Find<FieldTicket>(id);
    if (!ticket)
        return nullptr;

    ticket->Employees = RowsOf<FieldTicketEmployee>(database, id);
    ticket->Equipment = RowsOf<FieldTicketEquipment>(database, id);
    ticket->LineItems = RowsOf<FieldTicketLineItem>(database, id);
    ticket->Hours = RowsOf<FieldTicketHours>(database, id);

    // Read once for the whole ticket: ten employees cost one shift query, and each picks out its
    // own shifts.
    const auto shifts = RowsOf<FieldTicketShift>(database, id);
    for (const auto& row : ticket->Employees)
        Complete(database, *row, shifts);
    for (const auto& row : ticket->Equipment)
        Complete(database, *row);
    for (const auto& line : ticket->LineItems)
        Complete(database, *line);
    return ticket;
}

Ref<FieldTicketLineItem> LoadLineItem(Database& database, const Guid& id)
{
    return LoadRow<FieldTicketLineItem>(database, id);
}

Ref<FieldTicketEquipment> LoadEquipment(Database& database, const Guid& id)
{
    return LoadRow<FieldTicketEquipment>(database, id);
}

Ref<FieldTicketEmployee> LoadEmployee(Database& database, const Guid& id)
{
    Ref<FieldTicketEmployee> row = database.Find<FieldTicketEmployee>(id);
    // Tested first, because the shift query needs the row's TicketId.
    if (row)
        Complete(database, *row, RowsOf<FieldTicketShift>(database, row->TicketId));
    return row;
}

} // namespace Velq::TicketLoader
