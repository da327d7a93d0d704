/*
 * Presents one section of the questionnaire: its configuration decides which parts are shown, and
 * the stored entry supplies what they hold. For tools and equipment the entry is given only ids,
 * which the getters look up in the loaded lists. Yes and No pairs are written through Answer and
 * choices through Pick, and both raise FieldChanged as well as the property's own change.
 */
#pragma once

#include "model/ReferenceData.h"
#include "viewmodels/kpi/KPISectionFieldEntryViewModel.h"

namespace Velq {

/// One set of answers to a section. As with its fields, an answer can be changed but not taken back.
class KpiSectionEntryViewModel : public BaseListItemViewModel
{
    Q_OBJECT

public:
    /// Makes the view model and starts loading its tools.
    static Ref<KpiSectionEntryViewModel> Create(Ref<KPISectionEntry> model);
    // Builds the fields but loads no lists; without Create the tool and equipment choices would
    // read as null.
    explicit KpiSectionEntryViewModel(Ref<KPISectionEntry> model);

    const Ref<KPISectionEntry>& Model() const { return _model; }
    /// Null when the section is no longer set up; its answers are kept, and nothing of it is shown.
    const Ref<KPISectionConfig>& Header() const { return _header; }
    static QStringList YesNoList() { return {"Yes", "No"}; }

    const ObservableCollection<Ref<KPISectionFieldEntryViewModel>>& Fields() const { return _fields; }
    const ObservableCollection<Ref<Tool>>& PrimaryTools() const { return _primaryTools; }
    const ObservableCollection<Ref<Tool>>& SecondaryTools() const { return _secondaryTools; }
    const ObservableCollection<Ref<EquipmentItem>>& Trucks() const { return _trucks; }

    Text SectionName() const;
    // False without a configuration, like the other Show methods, so a section no longer set up
    // shows none of these parts.
    bool ShowTruck() const { return _header && _header->UseTruck; }
    bool ShowPrimaryTool() const { return _header && _header->ToolType != ToolType::None; }
    bool ShowSecondaryTool() const { return _header && _header->SecondaryToolType != ToolType::None; }
    bool ShowToolFail() const { return _header && _header->UseToolFail; }
    QString PrimaryToolType() const;
    QString SecondaryToolType() const;

    // The stored value has three states: while it is unset, both ToolFailYes and ToolFailNo are
    // false.
    bool ToolFailYes() const { return _model->ToolFail == true; }
    // Passing false does nothing; a No is given through SetToolFailNo(true).
    void SetToolFailYes(bool value) { Answer(_model->ToolFail, value, true, "ToolFailYes", "ToolFailNo"); }
    bool ToolFailNo() const { return _model->ToolFail == false; }
    void SetToolFailNo(bool value) { Answer(_model->ToolFail, value, false, "ToolFailNo", "ToolFailYes"); }

    bool ToolRepairYes() const { return _model->ToolRepair == true; }
    void SetToolRepairYes(bool value) { Answer(_model->ToolRepair, value, true, "ToolRepairYes", "ToolRepairNo"); }
    bool ToolRepairNo() const { return _model->ToolRepair == false; }
    void SetToolRepairNo(bool value) { Answer(_model->ToolRepair, value, false, "ToolRepairNo", "ToolRepairYes"); }

    bool ToolMaintenanceYes() const { return _model->ToolMaintenance == true; }
    void SetToolMaintenanceYes(bool value)
    {
        Answer(_model->ToolMaintenance, value, true, "ToolMaintenanceYes", "ToolMaintenanceNo");
    }
    bool ToolMaintenanceNo() const { return _model->ToolMaintenance == false; }
    void SetToolMaintenanceNo(bool value)
    {
        Answer(_model->ToolMaintenance, value, false, "ToolMaintenanceNo", "ToolMaintenanceYes");
    }

    Text ToolExplanation() const { return _model->ToolExplanation; }
    void SetToolExplanation(const Text& value);

    // Null also when an id is stored but its list has not come yet.
    Ref<Tool> PrimaryTool() const;
    // Only the ServerId of the choice goes into the entry.
    void SetPrimaryTool(const Ref<Tool>& value) { Pick(_model->PrimaryToolId, value.get(), "PrimaryTool"); }
    Ref<Tool> SecondaryTool() const;
    void SetSecondaryTool(const Ref<Tool>& value) { Pick(_model->SecondaryToolId, value.get(), "SecondaryTool"); }
    Ref<EquipmentItem> Equipment() const;
    void SetEquipment(const Ref<EquipmentItem>& value) { Pick(_model->EquipmentId, value.get(), "Equipment"); }

    /// The questionnaire listens to FieldChanged.
    bool FieldDataBound = false;

signals:
    /// An answer of the section, or of one of its fields, has changed.
    void FieldChanged(const QByteArray& propertyName);

private:
    Task<> LoadTools();
    void SyncFields();
    // Passes a field's change on under the field's own property name, such as "DetailValue",
    // without saying which field it was.
    void FieldOnPropertyChanged(const QByteArray& propertyName) { emit FieldChanged(propertyName); }
    void NotifyFieldChanged(const char* name);

    // `answer` is the value the button stands for, `chosen` whether it was switched on, and
    // `partner` the property of the opposite button.
    void Answer(std::optional<bool>& stored, bool chosen, bool answer, const char* name, const char* partner);
    void Pick(std::optional<int>& stored, const RemoteEntityModel* choice, const char* name);

    const Ref<KPISectionEntry> _model;
    // Initialised from _model, so it must stay declared after it.
    const Ref<KPISectionConfig> _header;
    ObservableCollection<Ref<KPISectionFieldEntryViewModel>> _fields;
    // Stays empty if the section uses no primary tool.
    ObservableCollection<Ref<Tool>> _primaryTools;
    ObservableCollection<Ref<Tool>> _secondaryTools;
    ObservableCollection<Ref<EquipmentItem>> _trucks;
};

} // namespace Velq
