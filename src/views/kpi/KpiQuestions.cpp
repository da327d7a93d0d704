/*
 * Builds two cards of fixed questions, one about time and one about incidents, and binds them to
 * the questionnaire's view model. Three small builders make a control, bind it and return it ready
 * for the form: a tick box, a text box or a duration box. The constructor runs before a view model
 * is known, so the controls have no source until SetSource is called.
 */
#include "views/kpi/KpiQuestions.h"

#include "ui/Layout.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toggles.h"

namespace Velq {

// The getter's type is left open so that getters may differ in what they return, while the
// setter's type is fixed.
template <class Get>
QWidget* KpiQuestions::Tick(const char* name, const QString& label, Get get, void (KpiViewModel::*set)(bool))
{
    auto* box = Make<CheckBox>(name, label);
    _bind.TwoWay(box, get, set);
    // Level with the boxes beside it, not with their captions.
    return Panel(Column({Stretch(), box}, 0));
}

template <class Get>
QWidget* KpiQuestions::Box(const char* name, const QString& caption, Get get, void (KpiViewModel::*set)(const Text&))
{
    auto* box = Make<TextBox>(name);
    _bind.TwoWay(box, get, set);
    return Field(caption, box);
}

// Unlike Box, this uses the parsed binding and a setter that returns bool, because the text has to
// be read as hours and minutes and may not be valid.
template <class Get>
QWidget* KpiQuestions::Duration(const char* name, const QString& caption, Get get,
                                bool (KpiViewModel::*set)(const Text&))
{
    auto* box = Make<TextBox>(name);
    _bind.TwoWayParsed(box, get, set);
    return Field(caption, box);
}

KpiQuestions::KpiQuestions()
{
    using M = KpiViewModel;
    // The widths add up to the four columns of the form: 1 + 1 + 2 in the first row, then 1 + 3 in
    // the next two. Changing one width moves the questions after it out of their rows.
    const LayoutItems time{
        Tick("OnTime", "Crew was on time", &M::OnTime, &M::SetOnTime),
        Duration("HowLate", "How late (h:mm)", &M::HowLate, &M::SetHowLate),
        Grow(Box("HowLateExplanation", "Why late", &M::HowLateExplanation, &M::SetHowLateExplanation), 2),
        Duration("NPTKeltrion", "NPT Keltrion (h:mm)", &M::NPTKeltrion, &M::SetNPTKeltrion),
        Grow(Box("NPTKeltrionExplanation", "Reason for Keltrion's non-productive time", &M::NPTKeltrionExplanation,
                 &M::SetNPTKeltrionExplanation),
             3),
        Duration("NPTCustomer", "NPT Customer (h:mm)", &M::NPTCustomer, &M::SetNPTCustomer),
        Grow(Box("NPTCustomerExplanation", "Reason for the customer's non-productive time", &M::NPTCustomerExplanation,
                 &M::SetNPTCustomerExplanation),
             3),
    };
    // The same sum holds here: 1 + 1 + 2 for the hot shot, then four rows of 1 + 3.
    const LayoutItems incidents{
        Tick("HotShot", "Hot shot needed", &M::HotShot, &M::SetHotShot),
        Box("HotShotItem", "Hot shot item", &M::HotShotItem, &M::SetHotShotItem),
        Grow(Box("HotShotExplanation", "Why it was needed", &M::HotShotExplanation, &M::SetHotShotExplanation), 2),
        Tick("FluidLost", "Fluid lost", &M::FluidLost, &M::SetFluidLost),
        Grow(Box("FluidAmount", "How much fluid", &M::FluidAmount, &M::SetFluidAmount), 3),
        Tick("Injury", "Injury", &M::Injury, &M::SetInjury),
        Grow(Box("InjuryDescription", "Describe the injury", &M::InjuryDescription, &M::SetInjuryDescription), 3),
        Tick("VehicleIncident", "Vehicle incident", &M::VehicleIncident, &M::SetVehicleIncident),
        Grow(Box("VehicleIncidentExplanation", "Describe the vehicle incident", &M::VehicleIncidentExplanation,
                 &M::SetVehicleIncidentExplanation),
             3),
        Tick("OtherIncident", "Other incident", &M::OtherIncident, &M::SetOtherIncident),
        Grow(Box("OtherIncidentExplanation", "Describe the other incident", &M::OtherIncidentExplanation,
                 &M::SetOtherIncidentExplanation),
             3),
    };
    setLayout(Column({Card("Time", Form(4, time)), Card("Incidents", Form(4, incidents))}));
}

} // namespace Velq
