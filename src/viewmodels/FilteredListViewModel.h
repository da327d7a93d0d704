#pragma once

#include "model/Queries.h"
#include "model/ReferenceData.h"
#include "viewmodels/BusyViewModel.h"

namespace Velq {

/// The four filters of the order list and the ticket list. Setting one queries nothing by itself.
class FilteredListViewModel : public BusyViewModel
{
public:
    const Ref<Division>& FilteredDivision() const { return _filteredDivision; }
    void SetFilteredDivision(Ref<Division> value) { Set(_filteredDivision, std::move(value), "FilteredDivision"); }

    const Ref<Location>& FilteredLocation() const { return _filteredLocation; }
    void SetFilteredLocation(Ref<Location> value) { Set(_filteredLocation, std::move(value), "FilteredLocation"); }

    const Ref<JobType>& FilteredJobType() const { return _filteredJobType; }
    void SetFilteredJobType(Ref<JobType> value) { Set(_filteredJobType, std::move(value), "FilteredJobType"); }

    const Ref<Company>& FilteredCompany() const { return _filteredCompany; }
    void SetFilteredCompany(Ref<Company> value) { Set(_filteredCompany, std::move(value), "FilteredCompany"); }

protected:
    void ClearFilters();
    /// What to ask the store for the filters as they stand and this search text.
    ListQuery QueryFor(const Text& search) const;

private:
    Ref<Division> _filteredDivision;
    Ref<Location> _filteredLocation;
    Ref<JobType> _filteredJobType;
    Ref<Company> _filteredCompany;
};

} // namespace Velq
