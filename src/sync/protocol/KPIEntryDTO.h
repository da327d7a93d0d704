/*
 * Carries one filled-in questionnaire as a tree: the entry owns its sections, loose answers and
 * job categories, and each section owns its own answers. The records have no behaviour; the macro
 * after each struct is what ties its members to JSON. A member added to a struct but not to its
 * macro compiles, yet is neither written nor read.
 */
#pragma once

#include "sync/protocol/SyncDataModel.h"

namespace Velq {

/// A job category ticked in a questionnaire.
struct KPITypeSelectionDTO : SyncDataModel
{
    Guid EntryId;
    int CategoryId = 0;
};
BOOST_DESCRIBE_STRUCT(KPITypeSelectionDTO, (SyncDataModel), (EntryId, CategoryId))

/// The answer to one question of a section.
struct KPISectionFieldEntryDTO : SyncDataModel
{
    // Null is distinct from false, so a question without an answer does not turn into a no.
    std::optional<bool> QuestionValue;
    Text DetailValue;
    Text ListValue;
    std::optional<Decimal> NumberValue;
    int FieldId = 0;
};
BOOST_DESCRIBE_STRUCT(KPISectionFieldEntryDTO, (SyncDataModel),
                      (QuestionValue, DetailValue, ListValue, NumberValue, FieldId))

/// One set of answers to a section.
struct KPISectionEntryDTO : SyncDataModel
{
    std::optional<bool> ToolFail;
    std::optional<bool> ToolRepair;
    std::optional<bool> ToolMaintenance;
    Text ToolExplanation;
    // The optional ids can say that there is none, while SectionConfigId stays 0 when the JSON
    // lacks it.
    std::optional<int> PrimaryToolId;
    std::optional<int> SecondaryToolId;
    std::optional<int> EquipmentId;
    int SectionConfigId = 0;
    NullableList<KPISectionFieldEntryDTO> Fields;
};
BOOST_DESCRIBE_STRUCT(KPISectionEntryDTO, (SyncDataModel),
                      (ToolFail, ToolRepair, ToolMaintenance, ToolExplanation, PrimaryToolId, SecondaryToolId,
                       EquipmentId, SectionConfigId, Fields))

/// The answer to a question that belongs to no section.
struct KPIFieldEntryDTO : SyncDataModel
{
    std::optional<bool> QuestionValue;
    Text DetailValue;
    Text ListValue;
    std::optional<Decimal> NumberValue;
    // The section answers call this FieldId. Names must match exactly, so the JSON of one record
    // does not fill this member of the other.
    int FieldConfigId = 0;
};
BOOST_DESCRIBE_STRUCT(KPIFieldEntryDTO, (SyncDataModel),
                      (QuestionValue, DetailValue, ListValue, NumberValue, FieldConfigId))

/// The questionnaire of one ticket, with all its answers.
struct KPIEntryDTO : SyncDataModel
{
    // The plain flags here have no third state: one that is missing from the JSON reads as false.
    bool OnTime = false;
    Text HowLateExplanation;
    // 64 bits wide, and the reader passes integers on as digits, so a large count is not rounded
    // through a double.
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
    NullableList<KPISectionEntryDTO> Sections;
    NullableList<KPIFieldEntryDTO> Fields;
    NullableList<KPITypeSelectionDTO> JobTypes;
};
BOOST_DESCRIBE_STRUCT(KPIEntryDTO, (SyncDataModel),
                      (OnTime, HowLateExplanation, HowLateTicks, NPTKeltrionTicks, NPTKeltrionExplanation,
                       NPTCustomerTicks, NPTCustomerExplanation, HotShot, HotShotItem, HotShotExplanation, FluidLost,
                       FluidAmount, Injury, InjuryDescription, VehicleIncident, VehicleIncidentExplanation,
                       OtherIncident, OtherIncidentExplanation, FieldTicketId, Sections, Fields, JobTypes))

} // namespace Velq
