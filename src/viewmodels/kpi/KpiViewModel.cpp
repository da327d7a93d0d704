/*
 * Keeps the questionnaire's view models and its stored entry in step. Ticking a category records
 * it in JobTypes and loads its sections; adding or removing a section makes Sections_Changed
 * rewrite the entry's list, and edits within a section arrive through Section_Field_Changed. Both
 * handlers end in SetIsModified, whose revision count shows SaveEntryAsync whether something
 * changed while it was storing. A load may finish after an untick or after Dispose, so its results
 * are checked before they are added.
 */
#include "viewmodels/kpi/KpiViewModel.h"

#include "services/App.h"
#include "viewmodels/TicketSavingException.h"

namespace Velq {

Ref<KpiViewModel> KpiViewModel::Create(Ref<FieldTicket> ticket, Ref<KPIEntry> entry)
{
    auto questionnaire = New<KpiViewModel>(std::move(ticket), std::move(entry));
    // The store answers in order, so these sections are there before the categories are, and count as no change.
    for (const auto& selection : questionnaire->_model->JobTypes)
        questionnaire->Launch(questionnaire->LoadSectionForCategory(selection->Category));
    questionnaire->Launch(questionnaire->LoadLookupData());
    return questionnaire;
}

KpiViewModel::KpiViewModel(Ref<FieldTicket> ticket, Ref<KPIEntry> entry)
    : _ticket(std::move(ticket)), _model(std::move(entry))
{
    _model->JobTypes.Edit();
    for (const auto& section : _model->Sections.Edit())
        _sections.Add(KpiSectionEntryViewModel::Create(section));
    // Connected only after the loop, because Sections_Changed replaces _model->Sections, the very
    // list the loop walks.
    connect(&_sections, &ObservableCollectionBase::CollectionChanged, this, &KpiViewModel::Sections_Changed);
    BindSections();
}

void KpiViewModel::SetIsModified(bool value)
{
    if (!IsLoaded())
        return;
    // Counted even if already modified, because a save under way must notice this change too.
    if (value)
        ++_revision;
    Set(_isModified, value, "IsModified");
}

bool KpiViewModel::AnswerDuration(std::int64_t& ticks, const Text& value, const char* name)
{
    const auto duration = DisplayExtensions::ToTimeSpan(value);
    if (duration)
        Answer(ticks, duration->count(), name);
    return duration.has_value();
}

Task<> KpiViewModel::LoadLookupData()
{
    SetIsLoading(true);
    // Runs also when a load throws, so IsLoading does not stay true.
    const auto ended = qScopeGuard([this] { SetIsLoading(false); });
    // Without categories the view model is not loaded, so changes during a reload are not counted.
    _jobCategories.Clear();
    _equipment.Clear();
    const List<JobCategory> categories = co_await App::Repository().Data().GetJobCategoriesAsync();
    _equipment.Assign(co_await App::Repository().Data().GetEquipmentAsync());

    List<KpiTypeSelectionViewModel> boxes;
    for (const auto& category : categories) {
        const auto* box =
            boxes.emplace_back(New<KpiTypeSelectionViewModel>(category, IsSelected(category->ServerId))).get();
        // Connected after the box has its first tick, so showing a stored tick does not add
        // sections.
        connect(box, &BindableBase::PropertyChanged, this, [this, box] { SelectedJobCategory_Changed(*box); });
    }
    _jobCategories.Assign(std::move(boxes));
    OnPropertiesChanged({"IsLoaded", "IsNotLoaded"});
}

bool KpiViewModel::IsSelected(int categoryId) const
{
    return std::ranges::count(_model->JobTypes, categoryId, &KPITypeSelection::CategoryId) > 0;
}

void KpiViewModel::SelectedJobCategory_Changed(const KpiTypeSelectionViewModel& sender)
{
    if (sender.Selected())
        Launch(AddSectionForCategory(sender.Category()));
    else
        RemoveSectionForCategory(*sender.Category());
    // Not only when the sections have come: the page may be left before that.
    SetIsModified(true);
}

Task<> KpiViewModel::AddSectionForCategory(Ref<JobCategory> category)
{
    if (IsSelected(category->ServerId))
        co_return;
    // Recorded before the load, so that an untick in the meantime can be noticed there.
    _model->JobTypes.Add(
        New<KPITypeSelection>(KPITypeSelection{.CategoryId = category->ServerId, .Category = category}));
    co_await LoadSectionForCategory(category);
}

Task<> KpiViewModel::LoadSectionForCategory(Ref<JobCategory> category)
{
    if (!category)
        co_return;
    // Held until the coroutine ends; SaveEntryAsync waits for it.
    const auto loading = _sectionLoads.Begin();
    const List<KPISectionConfig> configs =
        co_await App::Repository().Data().GetKpiSectionsForCategoryAsync(_ticket->DivisionId, category->ServerId);
    for (const auto& config : configs) {
        // A section without a category of its own is kept whatever is ticked.
        const bool untickedMeanwhile = config->JobCategoryId && !IsSelected(*config->JobCategoryId);
        // Ticking, unticking and ticking again can leave two loads that both find the category
        // ticked; the second must not add the sections again.
        if (!untickedMeanwhile &&
            !std::ranges::count(_model->Sections, config->ServerId, &KPISectionEntry::SectionConfigId))
            AddDuplicateSection(config);
    }
}

void KpiViewModel::AddDuplicateSection(const Ref<KPISectionConfig>& section)
{
    // A load can end after Dispose, when the new section would no longer be unbound.
    if (_disposed)
        return;
    _sections.Add(KpiSectionEntryViewModel::Create(
        New<KPISectionEntry>(KPISectionEntry{.SectionConfigId = section->ServerId, .SectionConfig = section})));
    BindSections();
}

void KpiViewModel::RemoveSectionForCategory(const JobCategory& category)
{
    const auto isOfCategory = [&](const auto& selection) { return selection->CategoryId == category.ServerId; };
    if (std::erase_if(_model->JobTypes.Edit(), isOfCategory) == 0)
        return;
    // Walks a copy because Remove changes _sections. Duplicates of a section go too, while
    // sections without a configuration stay.
    for (const auto& section : List<KpiSectionEntryViewModel>(_sections.Items())) {
        if (section->Header() && section->Header()->JobCategoryId == category.ServerId) {
            _sections.Remove(section);
            UnBind(*section);
        }
    }
}

Task<> KpiViewModel::SaveEntryAsync()
{
    // A category that was just ticked is stored together with its sections.
    co_await _sectionLoads.WhenIdle();
    // Read after the wait, since sections arriving then raise the count. If it is 4 here and an
    // answer makes it 5 during the store, the questionnaire stays modified.
    const int stored = _revision;
    try {
        if (!co_await App::Repository().Tickets().UpsertAsync(_model))
            throw Error("The store gave no KPI entry back.");
    } catch (...) {
        throw TicketSavingException::FromCurrent();
    }
    if (stored == _revision)
        SetIsModified(false);
}

void KpiViewModel::Dispose()
{
    _disposed = true;
    UnBindSections();
    // Must come before Clear, or Sections_Changed would empty the entry's own list.
    disconnect(&_sections, nullptr, this, nullptr);
    _sections.Clear();
}

void KpiViewModel::BindSections()
{
    for (const auto& section : _sections) {
        // The flag keeps a section from being connected again when a later one is added, which
        // would count its edits twice.
        if (!std::exchange(section->FieldDataBound, true))
            connect(section.get(), &KpiSectionEntryViewModel::FieldChanged, this, &KpiViewModel::Section_Field_Changed);
    }
}

void KpiViewModel::UnBindSections()
{
    for (const auto& section : _sections)
        UnBind(*section);
}

void KpiViewModel::UnBind(KpiSectionEntryViewModel& section)
{
    if (std::exchange(section.FieldDataBound, false))
        disconnect(&section, nullptr, this, nullptr);
}

void KpiViewModel::Sections_Changed()
{
    List<KPISectionEntry> shown;
    std::ranges::transform(_sections, std::back_inserter(shown), &KpiSectionEntryViewModel::Model);
    _model->Sections = std::move(shown);
    OnPropertyChanged("Sections");
    SetIsModified(true);
}

void KpiViewModel::Section_Field_Changed(const QByteArray& propertyName)
{
    OnPropertyChanged(propertyName.constData());
    SetIsModified(true);
}

} // namespace Velq
