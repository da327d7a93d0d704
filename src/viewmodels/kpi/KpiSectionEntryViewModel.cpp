/*
 * Pairs the stored answers of one section with its configured questions, and offers the tools and
 * equipment to choose from. The fields are built at once during construction; the lists follow
 * asynchronously, and until then a stored id has no record to show. An edit reaches the stored
 * entry first and then FieldChanged, by which the questionnaire learns of it.
 */
#include "viewmodels/kpi/KpiSectionEntryViewModel.h"

#include "core/Format.h"
#include "services/App.h"

namespace Velq {
namespace {

template <class T>
Ref<T> WithId(const ObservableCollection<Ref<T>>& records, std::optional<int> id)
{
    // Null when the list holds no such record, as while it is still empty.
    return records.Find([id](const Ref<T>& record) { return record->ServerId == id; });
}

QString ToolPrompt(ToolType type)
{
    return "Select " + Format::Name(type) + " Tool";
}

} // namespace

Ref<KpiSectionEntryViewModel> KpiSectionEntryViewModel::Create(Ref<KPISectionEntry> model)
{
    auto section = New<KpiSectionEntryViewModel>(std::move(model));
    section->Launch(section->LoadTools());
    return section;
}

KpiSectionEntryViewModel::KpiSectionEntryViewModel(Ref<KPISectionEntry> model)
    : _model(std::move(model)), _header(_model->SectionConfig)
{
    SyncFields();
}

Text KpiSectionEntryViewModel::SectionName() const
{
    if (!_header)
        return nullptr;
    const Text division = _header->Division ? _header->Division->Name : nullptr;
    // Division "North" and category "Safety" give "North - Safety"; without a category the
    // division's name stands alone.
    return _header->Category ? Text(division.OrEmpty() + " - " + _header->Category->Name.OrEmpty()) : division;
}

QString KpiSectionEntryViewModel::PrimaryToolType() const
{
    return ToolPrompt(_header ? _header->ToolType : ToolType::None);
}

QString KpiSectionEntryViewModel::SecondaryToolType() const
{
    return ToolPrompt(_header ? _header->SecondaryToolType : ToolType::None);
}

void KpiSectionEntryViewModel::SetToolExplanation(const Text& value)
{
    if (!value.IsNull() && std::exchange(_model->ToolExplanation, value) != value)
        NotifyFieldChanged("ToolExplanation");
}

Ref<Tool> KpiSectionEntryViewModel::PrimaryTool() const
{
    return WithId(_primaryTools, _model->PrimaryToolId);
}

Ref<Tool> KpiSectionEntryViewModel::SecondaryTool() const
{
    return WithId(_secondaryTools, _model->SecondaryToolId);
}

Ref<EquipmentItem> KpiSectionEntryViewModel::Equipment() const
{
    return WithId(_trucks, _model->EquipmentId);
}

Task<> KpiSectionEntryViewModel::LoadTools()
{
    // A stored choice reads as null until its list is there, so each is announced then.
    ILookupRepository& data = App::Repository().Data();
    // ShowPrimaryTool is also the check that _header is set, on which the next line relies.
    if (ShowPrimaryTool()) {
        _primaryTools.Assign(co_await data.GetTools(_header->ToolType));
        OnPropertyChanged("PrimaryTool");
    }
    if (ShowSecondaryTool()) {
        _secondaryTools.Assign(co_await data.GetTools(_header->SecondaryToolType));
        OnPropertyChanged("SecondaryTool");
    }
    if (ShowTruck()) {
        _trucks.Assign(co_await data.GetEquipmentAsync());
        OnPropertyChanged("Equipment");
    }
}

void KpiSectionEntryViewModel::SyncFields()
{
    if (!_header || _header->Fields.IsNull())
        return;
    List<KPISectionFieldEntry>& answers = _model->Fields.Edit();
    for (const auto& config : _header->Fields) {
        // Fields follow the order of the configuration. A stored answer whose question is gone
        // gets no field here but stays in the entry.
        const auto stored = std::ranges::find(answers, config->ServerId, &KPISectionFieldEntry::FieldId);
        const auto field = New<KPISectionFieldEntryViewModel>(config, stored == answers.end() ? nullptr : *stored);
        // A blank answer joins the entry at once, so that later edits of the field are stored with
        // it.
        if (stored == answers.end())
            answers.push_back(field->Model());
        connect(field.get(), &BindableBase::PropertyChanged, this, &KpiSectionEntryViewModel::FieldOnPropertyChanged);
        _fields.Add(field);
    }
}

void KpiSectionEntryViewModel::NotifyFieldChanged(const char* name)
{
    emit FieldChanged(name);
    OnPropertyChanged(name);
}

void KpiSectionEntryViewModel::Answer(std::optional<bool>& stored, bool chosen, bool answer, const char* name,
                                      const char* partner)
{
    // Only a button being switched on counts, so unticking No as Yes is ticked writes nothing.
    // With false stored, a Yes stores true and goes on; a second Yes stops here.
    if (!chosen || std::exchange(stored, answer) == answer)
        return;
    NotifyFieldChanged(name);
    // The partner is announced without FieldChanged, so the questionnaire counts one change and
    // not two.
    OnPropertyChanged(partner);
}

void KpiSectionEntryViewModel::Pick(std::optional<int>& stored, const RemoteEntityModel* choice, const char* name)
{
    // No choice keeps the stored id, so a selection that empties does not lose it.
    if (choice && std::exchange(stored, choice->ServerId) != choice->ServerId)
        NotifyFieldChanged(name);
}

} // namespace Velq
