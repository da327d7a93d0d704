/*
 * Exposes the whole questionnaire as properties over one entry, with no second copy of the
 * answers. Plain values are written through Answer and durations through AnswerDuration, and a
 * real change marks the questionnaire as modified once the categories are loaded. Sections and
 * category boxes have view models of their own, whose changes come back through the private
 * handlers. Begin with Create, store with SaveEntryAsync, and end with Dispose, since a section
 * load can outlast the use of the questionnaire.
 */
#pragma once

#include "model/FieldTicket.h"
#include "viewmodels/DisplayExtensions.h"
#include "viewmodels/PendingWork.h"
#include "viewmodels/kpi/KpiSectionEntryViewModel.h"
#include "viewmodels/kpi/KpiTypeSelectionViewModel.h"

namespace Velq {

/// The KPI questionnaire of one ticket. Every answer goes straight into the entry, and SaveEntryAsync stores it whole.
class KpiViewModel : public BindableBase
{
public:
    /// Makes the view model and starts loading the categories, and the sections of those just preselected.
    static Ref<KpiViewModel> Create(Ref<FieldTicket> ticket, Ref<KPIEntry> entry);
    // Wraps the stored sections only; the categories, and sections still missing for preselected
    // ones, are loaded by Create.
    KpiViewModel(Ref<FieldTicket> ticket, Ref<KPIEntry> entry);

    const Ref<FieldTicket>& Ticket() const { return _ticket; }
    const Ref<KPIEntry>& Model() const { return _model; }
    const ObservableCollection<Ref<KpiSectionEntryViewModel>>& Sections() const { return _sections; }
    void SetSections(List<KpiSectionEntryViewModel> value) { _sections.Assign(std::move(value)); }
    const ObservableCollection<Ref<KpiTypeSelectionViewModel>>& JobCategories() const { return _jobCategories; }
    const ObservableCollection<Ref<EquipmentItem>>& Equipment() const { return _equipment; }

    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value) { Set(_isLoading, value, "IsLoading"); }
    // Rests on the categories, which LoadLookupData fills last, after the equipment.
    bool IsLoaded() const { return !_jobCategories.IsEmpty(); }
    bool IsNotLoaded() const { return !IsLoaded(); }
    /// Changes only once the view model is loaded.
    bool IsModified() const { return _isModified; }
    // Ignored until loaded, for false as well as true. True also advances _revision, even if the
    // flag was already set.
    void SetIsModified(bool value);

    Guid Id() const { return _model->LocalId; }
    void SetId(const Guid& value) { Answer(_model->LocalId, value, "Id"); }
    // Judged by the local id of the entry, not by the ticket: a null Guid means new.
    bool IsNewTicket() const { return Id().isNull(); }
    bool IsExistingTicket() const { return !IsNewTicket(); }
    // Needs changes to give up, whereas CanRefresh needs their absence, so the two are never true
    // together.
    bool CanRevert() const { return _isModified && IsExistingTicket(); }
    bool CanRefresh() const { return !_isModified && IsExistingTicket(); }
    /// Whatever the ticket's status.
    bool EditMode() const { return true; }
    bool ViewMode() const { return false; }

    bool OnTime() const { return _model->OnTime; }
    // Switching this leaves the stored lateness and its explanation as they are.
    void SetOnTime(bool value) { Answer(_model->OnTime, value, "OnTime"); }
    QString HowLate() const { return DisplayExtensions::ToTimespanString(_model->HowLate()); }
    bool SetHowLate(const Text& value) { return AnswerDuration(_model->HowLateTicks, value, "HowLate"); }
    Text HowLateExplanation() const { return _model->HowLateExplanation; }
    // Unlike the text setters of a section, this one does not ignore null.
    void SetHowLateExplanation(const Text& value) { Answer(_model->HowLateExplanation, value, "HowLateExplanation"); }

    QString NPTKeltrion() const { return DisplayExtensions::ToTimespanString(_model->NPTKeltrion()); }
    bool SetNPTKeltrion(const Text& value) { return AnswerDuration(_model->NPTKeltrionTicks, value, "NPTKeltrion"); }
    Text NPTKeltrionExplanation() const { return _model->NPTKeltrionExplanation; }
    void SetNPTKeltrionExplanation(const Text& value)
    {
        Answer(_model->NPTKeltrionExplanation, value, "NPTKeltrionExplanation");
    }

    QString NPTCustomer() const { return DisplayExtensions::ToTimespanString(_model->NPTCustomer()); }
    bool SetNPTCustomer(const Text& value) { return AnswerDuration(_model->NPTCustomerTicks, value, "NPTCustomer"); }
    Text NPTCustomerExplanation() const { return _model->NPTCustomerExplanation; }
    void SetNPTCustomerExplanation(const Text& value)
    {
        Answer(_model->NPTCustomerExplanation, value, "NPTCustomerExplanation");
    }

    bool HotShot() const { return _model->HotShot; }
    // Only the flag changes: HotShotItem and HotShotExplanation keep their text when it is
    // cleared.
    void SetHotShot(bool value) { Answer(_model->HotShot, value, "HotShot"); }
    Text HotShotItem() const { return _model->HotShotItem; }
    void SetHotShotItem(const Text& value) { Answer(_model->HotShotItem, value, "HotShotItem"); }
    Text HotShotExplanation() const { return _model->HotShotExplanation; }
    void SetHotShotExplanation(const Text& value) { Answer(_model->HotShotExplanation, value, "HotShotExplanation"); }

    bool FluidLost() const { return _model->FluidLost; }
    void SetFluidLost(bool value) { Answer(_model->FluidLost, value, "FluidLost"); }
    Text FluidAmount() const { return _model->FluidAmount; }
    // Kept as text and not parsed as a number.
    void SetFluidAmount(const Text& value) { Answer(_model->FluidAmount, value, "FluidAmount"); }

    bool Injury() const { return _model->Injury; }
    void SetInjury(bool value) { Answer(_model->Injury, value, "Injury"); }
    Text InjuryDescription() const { return _model->InjuryDescription; }
    void SetInjuryDescription(const Text& value) { Answer(_model->InjuryDescription, value, "InjuryDescription"); }

    bool VehicleIncident() const { return _model->VehicleIncident; }
    void SetVehicleIncident(bool value) { Answer(_model->VehicleIncident, value, "VehicleIncident"); }
    Text VehicleIncidentExplanation() const { return _model->VehicleIncidentExplanation; }
    void SetVehicleIncidentExplanation(const Text& value)
    {
        Answer(_model->VehicleIncidentExplanation, value, "VehicleIncidentExplanation");
    }

    bool OtherIncident() const { return _model->OtherIncident; }
    void SetOtherIncident(bool value) { Answer(_model->OtherIncident, value, "OtherIncident"); }
    Text OtherIncidentExplanation() const { return _model->OtherIncidentExplanation; }
    void SetOtherIncidentExplanation(const Text& value)
    {
        Answer(_model->OtherIncidentExplanation, value, "OtherIncidentExplanation");
    }

    // Can be run again: it empties both lists first and takes the ticks from the entry's JobTypes.
    Task<> LoadLookupData();
    /// Appends one more blank section of that kind.
    void AddDuplicateSection(const Ref<KPISectionConfig>& section);
    /// Fails with TicketSavingException. An answer given while it runs leaves the questionnaire modified.
    Task<> SaveEntryAsync();
    /// Stops listening to the sections and forgets them. The entry keeps its own.
    void Dispose();

private:
    // std::type_identity_t keeps `value` out of the deduction: T comes from `stored` alone, and
    // the argument is converted to it.
    template <class T>
    void Answer(T& stored, std::type_identity_t<T> value, const char* name)
    {
        // Set tells whether the value differed, so giving the same answer again does not count as
        // a change.
        if (Set(stored, std::move(value), name))
            SetIsModified(true);
    }

    /// False for text that is not understood, which leaves the answer as it was.
    bool AnswerDuration(std::int64_t& ticks, const Text& value, const char* name);

    // Looks in the entry and not at the boxes, so it works before the categories have come.
    bool IsSelected(int categoryId) const;
    void SelectedJobCategory_Changed(const KpiTypeSelectionViewModel& sender);
    Task<> AddSectionForCategory(Ref<JobCategory> category);
    // Takes the Ref by value, since a reference could dangle while the coroutine is suspended.
    Task<> LoadSectionForCategory(Ref<JobCategory> category);
    void RemoveSectionForCategory(const JobCategory& category);

    // Called after each addition; sections that are already bound are skipped.
    void BindSections();
    void UnBindSections();
    void UnBind(KpiSectionEntryViewModel& section);
    // Rebuilds the entry's whole list from _sections, so its order and content follow what is
    // shown.
    void Sections_Changed();
    // Announces the section's property name as one of this object's own, without saying which
    // section it came from.
    void Section_Field_Changed(const QByteArray& propertyName);

    const Ref<FieldTicket> _ticket;
    const Ref<KPIEntry> _model;
    ObservableCollection<Ref<KpiSectionEntryViewModel>> _sections;
    ObservableCollection<Ref<KpiTypeSelectionViewModel>> _jobCategories;
    ObservableCollection<Ref<EquipmentItem>> _equipment;
    bool _isLoading = false;
    bool _isModified = false;
    // Set for good by Dispose; AddDuplicateSection then adds nothing.
    bool _disposed = false;
    /// Counts the changes, so that a save can tell whether it stored the last one.
    int _revision = 0;
    // The section loads still running, which a save waits for.
    PendingWork _sectionLoads;
};

} // namespace Velq
