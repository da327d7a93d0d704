/*
 * Turns stored tickets and KPI entries into the transfer objects that are sent to the server. Each
 * builder first reads the child tables, one query per table for all parents together, and groups
 * the rows by parent key. It then walks the parents, converts each one and fills its lists from
 * the groups. Nested rows come last, because they are matched against lists that have to be filled
 * already.
 */
#include "sync/merge/UploadBuilder.h"

#include "model/FieldTicket.h"
#include "model/Kpi.h"
#include "sync/merge/Conversion.h"

namespace Velq {
namespace {

/// The rows that belong to some parents, read with one pass over their table.
template <class Row>
class RowsByParent
{
public:
    // Owner is separate from Row because the key may be declared in a base: the ticket tables all
    // pass IFieldTicketRowItem::TicketId.
    template <class Parent, class Owner>
    RowsByParent(Database& database, const List<Parent>& parents, Guid Owner::*parentKey)
    {
        std::vector<Guid> ids;
        for (const Ref<Parent>& parent : parents)
            ids.push_back(parent->LocalId);
        // Without parents the table is not queried, and both members stay empty.
        if (!ids.empty())
            _all = database.Table<Row>().Where(Col(parentKey).In(ids)).ToList();
        // Appending keeps the rows of each group in the order in which the table returned them.
        for (const Ref<Row>& row : _all)
            _byParent[(*row).*parentKey].push_back(row);
    }

    const List<Row>& All() const { return _all; }
    // A parent without rows gets an empty list.
    List<Row> Of(const Guid& parentId) const { return _byParent.value(parentId); }

    /// Makes `uploads` the transfer objects of one parent's rows.
    template <class Upload>
    void Fill(NullableList<Upload>& uploads, const Guid& parentId) const
    {
        // Edit() is called even when the parent has no rows, so that the list goes out empty and
        // not null.
        std::ranges::transform(Of(parentId), std::back_inserter(uploads.Edit()),
                               [](const Ref<Row>& row) { return Converted<Upload>(*row); });
    }

private:
    List<Row> _all;
    QHash<Guid, List<Row>> _byParent;
};

/// Editing the crew or the hours leaves shifts behind that name a former employee or a deleted hours row.
std::vector<FieldTicketShiftDTO> ShiftsOf(const FieldTicketEmployeeDTO& member, const List<FieldTicketShift>& shifts,
                                          const NullableList<FieldTicketHoursDTO>& hours)
{
    std::vector<FieldTicketShiftDTO> uploads;
    for (const Ref<FieldTicketShift>& shift : shifts) {
        // Both ends must be present, or the shift is left out. If the upload holds hours row A
        // only, a shift of this member that names row B is skipped.
        if (shift->EmployeeEntryId != member.LocalId ||
            std::ranges::find(hours, shift->HoursEntryId, &FieldTicketHoursDTO::LocalId) == hours.end())
            continue;
        // EmployeeEntryId and HoursEntryId keep their 0, as the two GUIDs below carry the links.
        FieldTicketShiftDTO& upload = uploads.emplace_back(FieldTicketShiftDTO{{shift->LocalId, shift->ServerId}});
        upload.EmployeeId = member.EmployeeId;
        upload.EmployeeEntryLocalId = shift->EmployeeEntryId;
        upload.HoursEntryLocalId = shift->HoursEntryId;
    }
    return uploads;
}

} // namespace

std::vector<FieldTicketDTO> BuildTicketUploads(Database& database, const List<FieldTicket>& tickets)
{
    constexpr auto ticketId = &IFieldTicketRowItem::TicketId;
    const RowsByParent<FieldTicketLineItem> lines(database, tickets, ticketId);
    const RowsByParent<FieldTicketEquipment> equipment(database, tickets, ticketId);
    const RowsByParent<FieldTicketHours> hours(database, tickets, ticketId);
    const RowsByParent<FieldTicketEmployee> crew(database, tickets, ticketId);
    const RowsByParent<FieldTicketShift> shifts(database, tickets, ticketId);

    std::vector<FieldTicketDTO> uploads;
    for (const Ref<FieldTicket>& ticket : tickets) {
        // The reference is good only until the next emplace_back, which may move the uploads.
        FieldTicketDTO& upload = uploads.emplace_back(Converted<FieldTicketDTO>(*ticket));
        // Must follow the conversion, because it replaces the signer name copied from the ticket.
        upload.CustomerSignatureName = ComposedSignerName(*ticket);
        upload.CustomerSignatureUrl = ticket->CustomerSignatureFile;
        // The server works out the total and the head counts itself.
        upload.Total = 0;
        // The hours have to be filled before the crew's shifts, since ShiftsOf drops a shift whose
        // hours row is not in upload.Hours.
        hours.Fill(upload.Hours, ticket->LocalId);
        for (FieldTicketHoursDTO& row : upload.Hours)
            row.Employees.reset();

        lines.Fill(upload.LineItems, ticket->LocalId);
        equipment.Fill(upload.Equipment, ticket->LocalId);
        crew.Fill(upload.Employees, ticket->LocalId);
        for (FieldTicketEmployeeDTO& member : upload.Employees)
            member.Shifts = ShiftsOf(member, shifts.Of(ticket->LocalId), upload.Hours);
    }
    return uploads;
}

std::vector<KPIEntryDTO> BuildKpiUploads(Database& database, const std::vector<Guid>& ticketIds)
{
    const auto entries = database.Table<KPIEntry>().Where(Col(&KPIEntry::FieldTicketId).In(ticketIds)).ToList();
    const RowsByParent<KPITypeSelection> types(database, entries, &KPITypeSelection::EntryId);
    const RowsByParent<KPIFieldEntry> fields(database, entries, &KPIFieldEntry::EntryId);
    const RowsByParent<KPISectionEntry> sections(database, entries, &KPISectionEntry::EntryId);
    // The answers hang on sections, not on entries, so the section rows must have been read first.
    const RowsByParent<KPISectionFieldEntry> answers(database, sections.All(), &KPISectionFieldEntry::SectionId);

    std::vector<KPIEntryDTO> uploads;
    for (const Ref<KPIEntry>& entry : entries) {
        KPIEntryDTO& upload = uploads.emplace_back(Converted<KPIEntryDTO>(*entry));
        types.Fill(upload.JobTypes, entry->LocalId);
        fields.Fill(upload.Fields, entry->LocalId);
        sections.Fill(upload.Sections, entry->LocalId);
        // The converted section still has its row's LocalId, which is the key to its answers.
        for (KPISectionEntryDTO& section : upload.Sections)
            answers.Fill(section.Fields, section.LocalId);
    }
    return uploads;
}

// MergedHeader compares a downloaded name with this result to recognise our own upload, so both
// directions must use the same format. Null parts count as empty: "Ann" without a last name gives
// "Ann " with the blank at the end.
QString ComposedSignerName(const FieldTicket& ticket)
{
    return ticket.CustomerSignatureName.OrEmpty() + ' ' + ticket.CustomerSignatureLastName.OrEmpty();
}

} // namespace Velq
