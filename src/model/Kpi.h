#pragma once

#include "model/EntityModel.h"

namespace Velq {

/// The KPI questionnaire of one ticket. NPT is non-productive time.
struct KPIEntry : LocalEntityModel
{
    bool OnTime = false;
    Text HowLateExplanation;
    std::int64_t HowLateTicks = 0;
    std::int64_t NPTKeltrionTicks = 0;
    Text NPTKeltrionExplanation;
    std::int64_t NPTCustomerTicks = 0;
    Text NPTCustomerExplanation;
    bool HotShot = false;
    Text HotShotItem;
    Text HotShotExplanation;
    bool FluidLost = false;
    Text FluidAmount;
    bool Injury = false;
    Text InjuryDescription;
    bool VehicleIncident = false;
    Text VehicleIncidentExplanation;
    bool OtherIncident = false;
    Text OtherIncidentExplanation;
    Guid FieldTicketId;

    Ref<Velq::FieldTicket> FieldTicket;
    Rows<KPISectionEntry> Sections;
    Rows<KPIFieldEntry> Fields;
    Rows<KPITypeSelection> JobTypes;

    TimeSpan HowLate() const { return TimeSpan(HowLateTicks); }
    void SetHowLate(TimeSpan value) { HowLateTicks = value.count(); }
    TimeSpan NPTKeltrion() const { return TimeSpan(NPTKeltrionTicks); }
    void SetNPTKeltrion(TimeSpan value) { NPTKeltrionTicks = value.count(); }
    TimeSpan NPTCustomer() const { return TimeSpan(NPTCustomerTicks); }
    void SetNPTCustomer(TimeSpan value) { NPTCustomerTicks = value.count(); }
};
BOOST_DESCRIBE_STRUCT(KPIEntry, (LocalEntityModel),
                      (OnTime, HowLateExplanation, HowLateTicks, NPTKeltrionTicks, NPTKeltrionExplanation,
                       NPTCustomerTicks, NPTCustomerExplanation, HotShot, HotShotItem, HotShotExplanation, FluidLost,
                       FluidAmount, Injury, InjuryDescription, VehicleIncident, VehicleIncidentExplanation,
                       OtherIncident, OtherIncidentExplanation, FieldTicketId))

/// A job category ticked in a questionnaire.
struct KPITypeSelection : LocalEntityModel
{
    Guid EntryId;
    int CategoryId = 0;

    BackRef<KPIEntry> Entry;
    Ref<JobCategory> Category;
};
BOOST_DESCRIBE_STRUCT(KPITypeSelection, (LocalEntityModel), (EntryId, CategoryId))

/// One set of answers to a section.
struct KPISectionEntry : LocalEntityModel
{
    std::optional<bool> ToolFail;
    std::optional<bool> ToolRepair;
    std::optional<bool> ToolMaintenance;
    Text ToolExplanation;
    std::optional<int> PrimaryToolId;
    std::optional<int> SecondaryToolId;
    std::optional<int> EquipmentId;
    Guid EntryId;
    int SectionConfigId = 0;

    Ref<Tool> PrimaryTool;
    Ref<Tool> SecondaryTool;
    Ref<EquipmentItem> Equipment;
    BackRef<KPIEntry> Entry;
    Ref<KPISectionConfig> SectionConfig;
    Rows<KPISectionFieldEntry> Fields;
};
BOOST_DESCRIBE_STRUCT(KPISectionEntry, (LocalEntityModel),
                      (ToolFail, ToolRepair, ToolMaintenance, ToolExplanation, PrimaryToolId, SecondaryToolId,
                       EquipmentId, EntryId, SectionConfigId))

/// The answer to one question of a section.
struct KPISectionFieldEntry : LocalEntityModel
{
    std::optional<bool> QuestionValue;
    Text DetailValue;
    Text ListValue;
    std::optional<Decimal> NumberValue;
    Guid SectionId;
    int FieldId = 0;

    BackRef<KPISectionEntry> Section;
    Ref<KPISectionFieldConfig> Field;
};
BOOST_DESCRIBE_STRUCT(KPISectionFieldEntry, (LocalEntityModel),
                      (QuestionValue, DetailValue, ListValue, NumberValue, SectionId, FieldId))

/// The answer to a question that belongs to no section.
struct KPIFieldEntry : LocalEntityModel
{
    std::optional<bool> QuestionValue;
    Text DetailValue;
    Text ListValue;
    std::optional<Decimal> NumberValue;
    Guid EntryId;
    int FieldConfigId = 0;

    BackRef<KPIEntry> Entry;
    Ref<KPIFieldConfig> FieldConfig;
};
BOOST_DESCRIBE_STRUCT(KPIFieldEntry, (LocalEntityModel),
                      (QuestionValue, DetailValue, ListValue, NumberValue, EntryId, FieldConfigId))

/// A section of questions, as the office set it up.
struct KPISectionConfig : RemoteEntityModel
{
    bool MultipleEntries = false;
    bool UseTruck = false;
    Velq::ToolType ToolType = Velq::ToolType::None;
    Velq::ToolType SecondaryToolType = Velq::ToolType::None;
    bool UseToolFail = false;
    int DivisionId = 0;
    /// Absent when the section applies to every job category.
    std::optional<int> JobCategoryId;

    Ref<Velq::Division> Division;
    Ref<JobCategory> Category;
    Rows<KPISectionFieldConfig> Fields;
    Rows<KPISectionEntry> Entries;

    /// Whether a job of the division and category is asked it: a section of the category, whatever its division, or
    /// one for every category of the job's own division. A job of no division has no such general sections.
    bool AppliesTo(std::optional<int> division, int category) const
    {
        return JobCategoryId ? *JobCategoryId == category : division == DivisionId;
    }
};
BOOST_DESCRIBE_STRUCT(KPISectionConfig, (RemoteEntityModel),
                      (MultipleEntries, UseTruck, ToolType, SecondaryToolType, UseToolFail, DivisionId, JobCategoryId))

/// A question of a section. It has only the kinds of answer that have a label.
struct KPISectionFieldConfig : RemoteEntityModel
{
    Text QuestionLabel;
    Text DetailLabel;
    Text ListLabel;
    /// The choices, separated by commas.
    Text ListData;
    Text NumberLabel;
    std::optional<int> SectionId;

    BackRef<KPISectionConfig> Section;
    Rows<KPISectionFieldEntry> Entries;
};
BOOST_DESCRIBE_STRUCT(KPISectionFieldConfig, (RemoteEntityModel),
                      (QuestionLabel, DetailLabel, ListLabel, ListData, NumberLabel, SectionId))

/// A question that belongs to no section.
struct KPIFieldConfig : RemoteEntityModel
{
    Text QuestionLabel;
    Text DetailLabel;
    Text ListLabel;
    /// The choices, separated by commas.
    Text ListData;
    Text NumberLabel;
    int DivisionId = 0;
    std::optional<int> JobCategoryId;

    Ref<Velq::Division> Division;
    Ref<JobCategory> Category;
    Rows<KPIFieldEntry> Entries;
};
BOOST_DESCRIBE_STRUCT(KPIFieldConfig, (RemoteEntityModel),
                      (QuestionLabel, DetailLabel, ListLabel, ListData, NumberLabel, DivisionId, JobCategoryId))

} // namespace Velq
