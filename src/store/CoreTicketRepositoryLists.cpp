// The ticket lists.

#include "store/CoreTicketRepository.h"

#include <set>

namespace Velq {
namespace {

/// Reads only what a list shows: a header also holds the signature's image.
List<FieldTicketListItemModel> ToListItems(TableQuery<FieldTicket> query)
{
    // Members that are not named here are not read, so a new column of the list must be added to
    // this call as well.
    const List<FieldTicket> tickets =
        query
            .Only(&FieldTicket::LocalId, &FieldTicket::TicketNumber, &FieldTicket::Status, &FieldTicket::TicketDate,
                  &FieldTicket::JobTypeName, &FieldTicket::WorkDescription, &FieldTicket::CompanyName,
                  &FieldTicket::CompanyId, &FieldTicket::WellName, &FieldTicket::LocationName, &FieldTicket::LocationId)
            .ToList();
    auto rows = Project<FieldTicketListItemModel>(tickets);
    // JobTypeName is called JobTypeJobName in the list model, so it is copied by hand. The shared
    // index relies on Project yielding one row per ticket, in the same order.
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index]->JobTypeJobName = tickets[index]->JobTypeName;
    return rows;
}

std::vector<Text> DistinctValues(Database& database, Text FieldTicket::*member)
{
    std::vector<Text> values;
    // The flag keeps null apart from an empty text, as OrEmpty turns both into the same string.
    // The values TX, null, TX and empty come out as TX, null and empty.
    std::set<std::pair<bool, QString>> seen;
    for (const auto& ticket : database.Table<FieldTicket>().Only(member).ToList()) {
        const Text& value = (*ticket).*member;
        if (seen.emplace(value.IsNull(), value.OrEmpty()).second)
            values.push_back(value);
    }
    return values;
}

} // namespace

Task<List<FieldTicketListItemModel>>
CoreTicketRepository::GetFieldTicketListAsync(std::optional<FieldTicketQuery> filter)
{
    return db.Run([filter = filter.value_or(FieldTicketQuery())](Database& database) {
        TableQuery<FieldTicket> query = database.Table<FieldTicket>();
        // In these four ids 0 means no restriction. Each condition narrows the same query, so a
        // ticket must meet all that are set.
        if (filter.Company != 0)
            query.Where(Col(&FieldTicket::CompanyId) == filter.Company);
        if (filter.JobType != 0)
            query.Where(Col(&FieldTicket::JobTypeId) == filter.JobType);
        if (filter.Division != 0)
            query.Where(Col(&FieldTicket::DivisionId) == filter.Division);
        if (filter.Location != 0)
            query.Where(Col(&FieldTicket::LocationId) == filter.Location);
        if (const Text& search = filter.Search; !search.IsNull()) {
            // One Where holds all four alternatives, so a match in a single column is enough while
            // the id filters still apply.
            query.Where(
                Col(&FieldTicket::TicketNumber).Contains(search) || Col(&FieldTicket::CompanyName).Contains(search) ||
                Col(&FieldTicket::WorkDescription).Contains(search) || Col(&FieldTicket::WellName).Contains(search));
        }
        return ToListItems(query);
    });
}

Task<std::vector<Text>> CoreTicketRepository::GetPreviousCounties()
{
    return db.Run([](Database& database) { return DistinctValues(database, &FieldTicket::County); });
}

Task<std::vector<Text>> CoreTicketRepository::GetPreviousStates()
{
    return db.Run([](Database& database) { return DistinctValues(database, &FieldTicket::State); });
}

Task<List<FieldTicketListItemModel>> CoreTicketRepository::GetDraftTickets(int count)
{
    return db.Run([count](Database& database) {
        using enum RemoteTicketStatus;
        // The limit applies to the sorted rows: with count 5 and eight such tickets, the five with
        // the latest TicketDate come back, newest first.
        return ToListItems(database.Table<FieldTicket>()
                               .Where(Col(&FieldTicket::Status).In({Draft, Pending, CorrectionRequired, Signed}))
                               .OrderByDescending(&FieldTicket::TicketDate)
                               .Take(count));
    });
}

} // namespace Velq
