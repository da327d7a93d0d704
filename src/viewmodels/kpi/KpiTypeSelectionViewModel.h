/*
 * Holds the tick of one category; a change is only announced, and the questionnaire listening to
 * it adds or removes the sections.
 */
#pragma once

#include "core/BindableBase.h"
#include "model/ReferenceData.h"

namespace Velq {

/// The check box of one job category.
class KpiTypeSelectionViewModel : public BaseListItemViewModel
{
public:
    // The initial tick is set without raising a change.
    KpiTypeSelectionViewModel(Ref<JobCategory> jobCategory, bool selected)
        : _category(std::move(jobCategory)), _selected(selected)
    {}

    const Ref<JobCategory>& Category() const { return _category; }

    bool Selected() const { return _selected; }
    void SetSelected(bool value) { Set(_selected, value, "Selected"); }

private:
    const Ref<JobCategory> _category;
    bool _selected;
};

} // namespace Velq
