/*
 * Clears the four list filters, and turns them and a search text into a ListQuery.
 */
#include "viewmodels/FilteredListViewModel.h"

#include "viewmodels/tickets/ServerIds.h"

namespace Velq {

void FilteredListViewModel::ClearFilters()
{
    SetFilteredDivision(nullptr);
    SetFilteredCompany(nullptr);
    SetFilteredJobType(nullptr);
    SetFilteredLocation(nullptr);
}

ListQuery FilteredListViewModel::QueryFor(const Text& search) const
{
    // A filter that yields no id is sent as 0. The search is trimmed, so " ab " asks for "ab".
    return {.Search = search.IsNullOrEmpty() ? Text() : Text(search.OrEmpty().trimmed()),
            .Division = IdOf(_filteredDivision).value_or(0),
            .JobType = IdOf(_filteredJobType).value_or(0),
            .Location = IdOf(_filteredLocation).value_or(0),
            .Company = IdOf(_filteredCompany).value_or(0)};
}

} // namespace Velq
