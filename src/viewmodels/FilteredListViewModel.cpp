#include "viewmodels/FilteredListViewModel.h"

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
    const auto idOf = [](const auto& filter) { return filter ? filter->ServerId : 0; };
    return {.Search = search.IsNullOrEmpty() ? Text() : Text(search.OrEmpty().trimmed()),
            .Division = idOf(_filteredDivision),
            .JobType = idOf(_filteredJobType),
            .Location = idOf(_filteredLocation),
            .Company = idOf(_filteredCompany)};
}

} // namespace Velq
