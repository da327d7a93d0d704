// Copying a ticket into a new draft.

#include "store/CoreTicketRepository.h"
#include "store/TicketLoader.h"

#include <QHash>

namespace Velq {
namespace {

/// What describes the job. Signature, submission and KPI belong to the source alone.
constexpr std::tuple CopiedHeaderMembers{&FieldTicket::CustomerOrderNumber,
                                         &FieldTicket::TicketDate,
                                         &FieldTicket::EndDate,
                                         &FieldTicket::Tier1,
                                         &FieldTicket::SWD,
                                         &FieldTicket::Amount,
                                         &FieldTicket::MaterialUsage,
                                         &FieldTicket::WellName,
                                         &FieldTicket::WorkDescription,
                                         &FieldTicket::Field,
                                         &FieldTicket::City,
                                         &FieldTicket::County,
                                         &FieldTicket::State,
                                         &FieldTicket::GunCount,
                                         &FieldTicket::Mileage,
                                         &FieldTicket::DiscountType,
                                         &FieldTicket::DiscountAmount,
                                         &FieldTicket::Total,
                                         &FieldTicket::LocationId,
                                         &FieldTicket::LocationName,
                                         &FieldTicket::JobTypeId,
                                         &FieldTicket::JobTypeName,
                                         &FieldTicket::JobOrderId,
                                         &FieldTicket::JobOrderLocalId,
                                         &FieldTicket::CompanyId,
                                         &FieldTicket::CompanyName};

/// A new row of `ticket` with the stored values of `source`.
template <class Row>
Ref<Row> CopyRow(const Row& source, const FieldTicket& ticket)
{
    auto row = New<Row>();
    // This copies the source's identity too, so the three assignments below must follow it. In the
    // other order the new row would keep the old LocalId and stand for the source's row.
    CopyMatchingMembers(source, *row);
    row->LocalId = NewGuid();
    // Zero marks the row as having no server id yet.
    row->ServerId = 0;
    row->TicketId = ticket.LocalId;
    return row;
}

// Returns the copies in the order of the sources, one for each. InsertShiftCopies relies on this
// when it pairs rows by index.
template <class Row>
List<Row> InsertCopies(Database& database, const Rows<Row>& sources, const FieldTicket& ticket)
{
    List<Row> rows;
    for (const auto& source : sources)
        database.Insert(*rows.emplace_back(CopyRow(*source, ticket)));
    return rows;
}

/// The copy's crew and hours rows stand in the same order as the source's.
void InsertShiftCopies(Database& database, const FieldTicket& source, const FieldTicket& copy)
{
    // Maps the LocalId of a source hours row to that of its copy, because shifts name their hours
    // row by id.
    QHash<Guid, Guid> copiedHours;
    for (std::size_t index = 0; index < source.Hours.size(); ++index)
        copiedHours.insert(source.Hours[index]->LocalId, copy.Hours[index]->LocalId);

    for (std::size_t index = 0; index < source.Employees.size(); ++index) {
        // Same index, same person: this is the copied crew row that the new shifts have to belong
        // to.
        FieldTicketEmployee& crew = *copy.Employees[index];
        List<FieldTicketShift>& shifts = crew.Shifts.Edit();
        for (const auto& sourceShift : source.Employees[index]->Shifts) {
            // Deleting an hours row leaves its shifts behind.
            if (!copiedHours.contains(sourceShift->HoursEntryId))
                continue;
            // CopyRow renews the shift's own ids and its ticket, but not its links to crew and
            // hours, which still name rows of the source.
            FieldTicketShift& shift = *shifts.emplace_back(CopyRow(*sourceShift, copy));
            shift.EmployeeId = crew.EmployeeId;
            shift.EmployeeEntryId = crew.LocalId;
            // If hours rows H1 and H2 were copied as C1 and C2, a shift of H2 now names C2. A
            // shift of a deleted H3 was skipped above, since the map has no entry for it.
            shift.HoursEntryId = copiedHours.value(sourceShift->HoursEntryId);
            database.Insert(shift);
        }
    }
}

} // namespace

Task<Ref<FieldTicket>> CoreTicketRepository::CloneAsync(Guid localId, Text ticketNumber)
{
    // Loading the source and inserting the copy happen in one Write call, so the rows copied
    // belong to the header that was read.
    return db.Write([localId, ticketNumber = std::move(ticketNumber)](Database& database) {
        const auto source = TicketLoader::LoadTicket(database, localId);
        if (!source)
            throw InvalidOperationError("The ticket to clone is no longer stored.");

        auto copy = New<FieldTicket>();
        // The id must be set before any row is copied, as CopyRow takes the TicketId from it.
        copy->LocalId = NewGuid();
        copy->TicketNumber = ticketNumber;
        // Assigns the listed members one after another. Anything not in the list, such as ServerId
        // and Status, keeps the value of a new FieldTicket, so a new member is copied only once it
        // is listed.
        std::apply([&](auto... member) { (((*copy).*member = (*source).*member), ...); }, CopiedHeaderMembers);
        database.Insert(*copy);

        copy->LineItems = InsertCopies(database, source->LineItems, *copy);
        copy->Equipment = InsertCopies(database, source->Equipment, *copy);
        // Hours and crew must both be copied before InsertShiftCopies, which looks up their new
        // ids in the copy.
        copy->Hours = InsertCopies(database, source->Hours, *copy);
        copy->Employees = InsertCopies(database, source->Employees, *copy);
        InsertShiftCopies(database, *source, *copy);
        // The returned ticket carries its copied rows, so the caller need not load it again to
        // reach them.
        return copy;
    });
}

} // namespace Velq
