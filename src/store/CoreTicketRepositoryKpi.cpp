// Loading and saving a ticket's KPI questionnaire.

#include "store/CoreTicketRepository.h"

#include <algorithm>

namespace Velq {
namespace {

/// The first record whose `member` holds `value`, or null.
template <class Records, class Member, class Value>
typename Records::value_type FirstWith(const Records& records, Member member, const Value& value)
{
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : *found;
}

// Keeps the list's order and shares its records instead of copying them, so a change made through
// the result shows in the source list too.
template <class T, class Member, class Value>
List<T> AllWith(const List<T>& records, Member member, const Value& value)
{
    List<T> matches;
    std::ranges::copy_if(records, std::back_inserter(matches),
                         [&](const Ref<T>& record) { return (*record).*member == value; });
    return matches;
}

// A section is needed when it applies to the ticket's division and to the category of at least one
// selected job type. The check looks at the growing entry.Sections, so a config that fits two job
// types is added once: the first pass adds it and the second finds it. Stored sections that no
// longer apply stay, and without job types nothing is added.
void AddMissingSections(KPIEntry& entry, const List<KPISectionConfig>& configs, std::optional<int> division)
{
    for (const auto& selection : entry.JobTypes) {
        for (const auto& config : configs) {
            if (!config->AppliesTo(division, selection->CategoryId) ||
                FirstWith(entry.Sections, &KPISectionEntry::SectionConfigId, config->ServerId))
                continue;
            auto section = New<KPISectionEntry>();
            section->EntryId = entry.LocalId;
            section->SectionConfigId = config->ServerId;
            entry.Sections.Add(section);
        }
    }
}

// Blanks go after the stored answers: for questions 4, 5 and 6 with a stored answer to 5, the
// fields end up as 5, 4, 6.
void AddMissingAnswers(KPISectionEntry& section, const List<KPISectionFieldConfig>& questions)
{
    for (const auto& question : questions) {
        if (FirstWith(section.Fields, &KPISectionFieldEntry::FieldId, question->ServerId))
            continue;
        auto answer = New<KPISectionFieldEntry>();
        answer->SectionId = section.LocalId;
        answer->FieldId = question->ServerId;
        section.Fields.Add(answer);
    }
}

/// In one statement, since each is a scan of the answers of all tickets.
List<KPISectionFieldEntry> LoadAnswers(Database& database, const Rows<KPISectionEntry>& sections)
{
    std::vector<Guid> ids;
    for (const auto& section : sections)
        ids.push_back(section->LocalId);
    return database.Table<KPISectionFieldEntry>().Where(Col(&KPISectionFieldEntry::SectionId).In(ids)).ToList();
}

Ref<KPIEntry> LoadEntry(Database& database, const Guid& ticketId)
{
    Ref<KPIEntry> entry = database.Table<KPIEntry>().SingleOrDefault(Col(&KPIEntry::FieldTicketId) == ticketId);
    if (!entry)
        return nullptr;

    entry->JobTypes = database.Matching<KPITypeSelection>(&KPITypeSelection::EntryId, entry->LocalId);
    entry->Sections = database.Matching<KPISectionEntry>(&KPISectionEntry::EntryId, entry->LocalId);
    entry->Fields = database.Matching<KPIFieldEntry>(&KPIFieldEntry::EntryId, entry->LocalId);
    // Read before the blanks are added, so the query names only the keys of stored sections.
    const auto answers = LoadAnswers(database, entry->Sections);
    const auto configs = database.Table<KPISectionConfig>().ToList();
    const auto allQuestions = database.Table<KPISectionFieldConfig>().ToList();

    const auto ticket = database.Table<FieldTicket>()
                            .Only(&FieldTicket::DivisionId)
                            .SingleOrDefault(Col(&FieldTicket::LocalId) == ticketId);
    AddMissingSections(*entry, configs, ticket ? ticket->DivisionId : std::nullopt);
    for (const auto& section : entry->Sections) {
        const auto questions = AllWith(allQuestions, &KPISectionFieldConfig::SectionId, section->SectionConfigId);
        section->Fields = AllWith(answers, &KPISectionFieldEntry::SectionId, section->LocalId);
        AddMissingAnswers(*section, questions);
        // Searches the questions of all sections, so an answer still finds its question when that
        // now belongs to another section. Field is null when the question is gone.
        for (const auto& answer : section->Fields)
            answer->Field = FirstWith(allQuestions, &KPISectionFieldConfig::ServerId, answer->FieldId);

        section->SectionConfig = FirstWith(configs, &KPISectionConfig::ServerId, section->SectionConfigId);
        // A section whose config is gone keeps its stored answers, but gets no division, category
        // or question list here.
        if (const auto& config = section->SectionConfig) {
            config->Division = database.Find<Division>(config->DivisionId);
            config->Category = database.Find<JobCategory>(config->JobCategoryId);
            config->Fields = questions;
        }
    }
    return entry;
}

// A key that is already there stays, since it is what makes a save replace the stored row and not
// add a second one.
void EnsureKey(LocalEntityModel& record)
{
    if (record.LocalId.isNull())
        record.LocalId = NewGuid();
}

/// What a save writes for some lists of one kind of row: copies that the connection's thread has to itself.
template <class Row, Guid Row::*OwnerId>
class RowChanges
{
public:
    /// Gives the rows their keys and takes them as they are now. A null list leaves the owner's stored rows alone.
    void Add(const Guid& ownerId, const Rows<Row>& rows)
    {
        // An empty list that is not null does register its owner, with nothing kept, so all stored
        // rows of that owner are removed.
        if (!rows.IsNull())
            _owners.push_back(ownerId);
        for (const auto& row : rows) {
            EnsureKey(*row);
            (*row).*OwnerId = ownerId;
            _kept.push_back(row->LocalId);
            _rows.push_back(*row);
        }
    }

    /// The stored rows that their owner's list no longer holds.
    TableQuery<Row> Removed(Database& database) const
    {
        // With stored rows 1, 2 and 3 of an owner and a list of 1 and 3, this selects row 2. The
        // kept keys of all owners count together, so a row moved from one listed owner to another
        // is not selected.
        return database.Table<Row>().Where(Col(OwnerId).In(_owners) && !Col(&Row::LocalId).In(_kept));
    }

    void Apply(Database& database) const
    {
        Removed(database).Delete();
        for (const Row& row : _rows)
            database.InsertOrReplace(row);
    }

private:
    std::vector<Guid> _owners;
    std::vector<Guid> _kept;
    std::vector<Row> _rows;
};

} // namespace

Task<Ref<KPIEntry>> CoreTicketRepository::GetKpiAsync(Guid id)
{
    return db.Read([id](Database& database) { return LoadEntry(database, id); });
}

Task<Ref<KPIEntry>> CoreTicketRepository::UpsertAsync(Ref<KPIEntry> entry)
{
    RowChanges<KPITypeSelection, &KPITypeSelection::EntryId> selections;
    RowChanges<KPISectionEntry, &KPISectionEntry::EntryId> sections;
    RowChanges<KPISectionFieldEntry, &KPISectionFieldEntry::SectionId> answers;
    RowChanges<KPIFieldEntry, &KPIFieldEntry::EntryId> fields;

    // The order matters: the entry's key is the owner id of three lists, and sections.Add gives
    // each section the key under which its answers are then added.
    EnsureKey(*entry);
    selections.Add(entry->LocalId, entry->JobTypes);
    sections.Add(entry->LocalId, entry->Sections);
    for (const auto& section : entry->Sections)
        answers.Add(section->LocalId, section->Fields);
    fields.Add(entry->LocalId, entry->Fields);

    co_await db.Write([header = *entry, selections, sections, answers, fields](Database& database) mutable {
        // The answers object knows only the sections still in the list, so its Apply would leave
        // the answers of removed sections behind. They are deleted here, before sections.Apply,
        // since the filter finds the removed sections by their stored rows, which that call
        // deletes.
        const Filter ofRemovedSection =
            sections.Removed(database).Holds(&KPISectionEntry::LocalId, Col(&KPISectionFieldEntry::SectionId));
        database.Table<KPISectionFieldEntry>().Where(ofRemovedSection).Delete();

        // The sync process may have uploaded the entry since it was loaded.
        if (const auto stored = header.ServerId == 0 ? database.Find<KPIEntry>(header.LocalId) : nullptr)
            header.ServerId = stored->ServerId;
        // The ServerId found above goes into the copy only; the caller's object keeps 0, and its
        // next save looks the id up again.
        database.InsertOrReplace(header);
        selections.Apply(database);
        sections.Apply(database);
        answers.Apply(database);
        fields.Apply(database);
    });
    co_return entry;
}

} // namespace Velq
