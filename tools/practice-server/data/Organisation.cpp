/*
 * Builds the fixed reference data of the sample company: customers, divisions, employees,
 * equipment, job categories, shops, report sections and tools. Each list comes from its own
 * function, and Organisation() gathers them into one lookup response. The lists share no state and
 * can be built in any order, as they refer to each other by plain ids. Nothing here checks those
 * ids, so a change to one has to be carried through the other lists and through the order table,
 * which also finds job types by name and units by number.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice::Sample {
namespace {

// Lets the tables write a bare Active; the one retired truck spells out Status::Inactive.
constexpr Status Active = Status::Active;

// A shop offers the job types of its group.
enum LocationGroup { Texas = 1, NewMexico = 2 };

// The ids are named constants because job types and report sections refer to divisions by the same
// names. A division added here stays unused until one of those points to it.
std::vector<DivisionDTO> Divisions()
{
    return {{Id(CasedHole), "Cased Hole", "CH"},
            {Id(PumpDown), "Pump Down", "PD"},
            {Id(PipeRecovery), "Pipe Recovery", "PR"},
            {Id(PressureControl), "Pressure Control", "PC"}};
}

// The last value is the group that ties a shop to its job types: Hobbs and Carlsbad get those
// marked NewMexico, the other three those marked Texas. Keep the ids at 1 to 5 in this order,
// since the driving directions of the sample orders are stored by shop id less one. A sixth shop
// would need a sixth entry there before an order could use it.
std::vector<LocationDTO> Locations()
{
    return {{Id(1), "Midland", false, "MID", Texas},
            {Id(2), "Odessa", false, "ODE", Texas},
            {Id(3), "Pecos", true, "PEC", Texas},
            {Id(4), "Hobbs", false, "HOB", NewMexico},
            {Id(5), "Carlsbad", true, "CAR", NewMexico}};
}

// Ids run from 1 without gaps. LargeCompany() numbers its copies by position starting at 1, so the
// first fifteen keep the ids they have here. Order rows name customers by these ids, so inserting
// one in the middle would hand later orders to a different customer.
std::vector<CompanyDTO> Customers()
{
    // Each of these two texts serves two customers: the purchase order note goes to 1 and 9, the
    // gas warning to 3 and 10. An edit changes both.
    const Text purchaseOrder = "A purchase order number must appear on every ticket, or the invoice is returned.";
    const Text sourGas = "H2S may be present. Personal monitors and a current fit test are required on location.";
    return {
        {Id(1), "Antelope Draw Resources", "Wolfcamp horizontals, Midland County", purchaseOrder},
        {Id(2), "Bitterweed Oil & Gas", "Vertical Spraberry wells"},
        {Id(3), "Blue Yucca Energy", "Delaware Basin, Reeves and Loving counties", sourGas},
        {Id(4), "Caliche Ridge Operating", "Waterflood units, Ector County"},
        {Id(5), "Dos Cuervos Petroleum", "Bone Spring, Eddy County", "Sign in at the guard shack before entering."},
        {Id(6), "Dry Fork Water Midstream", "Salt water disposal"},
        {Id(7), "Greasewood Exploration", "Wildcats on the Central Basin Platform"},
        {Id(8), "Halvorsen & Pike Production Co.", "Family operator, stripper wells"},
        {Id(9), "Horned Lark Energy Partners", "Multi-well pads, Martin County", purchaseOrder},
        {Id(10), "Javelina Flats Operating", "San Andres, Lea County", sourGas},
        {Id(11), "O'Dell Brothers Oil", "Workovers and plugging"},
        {Id(12), "Peña Blanca Resources", "Northwest Shelf"},
        {Id(13), "Sotol Creek Minerals", "Non-operated interests and re-entries"},
        {Id(14), "Tres Norias Disposal", "Disposal wells, Ward County"},
        {Id(15), "Windlass Permian Holdings", "Acquired acreage, Upton County"},
    };
}

// Ids follow from the position in the table, starting at 1, and the crews in the order table use
// those numbers. Append new people at the end; a row in the middle would shift every later id and
// silently change who works on which job.
std::vector<EmployeeDTO> Employees()
{
    // First name, last name, type and shop id. The names are QString so that they can be joined
    // and taken apart below. "Engineer" has to be spelled exactly so, because AddRows() compares
    // against that word to set IsEngineer.
    const std::tuple<QString, QString, const char*, int> rows[] = {
        {"Dale", "Whitaker", "Engineer", 1},    {"Marisol", "Quintero", "Engineer", 1},
        {"Cody", "Brannigan", "Operator", 1},   {"Luis", "Arredondo", "Operator", 1},
        {"Tanner", "Voss", "Rigger", 1},        {"Renee", "Okafor", "Supervisor", 1},
        {"Wade", "Lindqvist", "Engineer", 2},   {"Ernesto", "Villalobos", "Operator", 2},
        {"Shelby", "McAdoo", "Operator", 2},    {"Trent", "Gallaway", "Crane Operator", 2},
        {"Ignacio", "Beltrán", "Engineer", 3},  {"Colt", "Rasmussen", "Operator", 3},
        {"Deshawn", "Pruitt", "Rigger", 3},     {"Hector", "Zamarripa", "Crane Operator", 3},
        {"Paige", "Thibodeaux", "Engineer", 4}, {"Ruben", "Archuleta", "Operator", 4},
        {"Garrett", "Yoakley", "Rigger", 4},    {"Minh", "Tran", "Engineer", 5},
        {"Jolene", "Baca", "Operator", 5},      {"Sam", "Etcheverry", "Rigger", 5},
    };
    std::vector<EmployeeDTO> employees;
    for (const auto& [first, last, type, shop] : rows) {
        // The mailbox is the first initial and the surname in lower case. Form D splits an
        // accented letter into its base letter and a combining mark, so "á" becomes "a" followed
        // by U+0301, and removing that mark below leaves a plain "a". Just the acute accent is
        // handled: "ñ" would keep its tilde as U+0303, so a surname with another mark needs that
        // one removed as well.
        const QString mailbox = (first.front() + last).toLower().normalized(QString::NormalizationForm_D);
        // The size is read before the row is added, which makes the first id 1. The inner QString
        // copy is there because remove() edits in place and `mailbox` is const.
        employees.push_back({Id(int(employees.size()) + 1), first, last, QString(first + ' ' + last),
                             QString(QString(mailbox).remove(QChar(0x0301)) + "@wireline.example"), type, shop});
    }
    return employees;
}

// Unit ids run on from one category to the next, 1 to 17, and don't restart. Order rows find a
// unit by its number, such as "C-15", while LargeCompany() names the light plant directly as unit
// 17 of category 4, so those two ids must not move. Every unit repeats the type of its category,
// and the copy on the unit counts: AddRows() tests it to decide whether an order has a crane.
std::vector<EquipmentCategoryDTO> Equipment()
{
    using enum EquipmentType;
    // No sample order uses the inactive T-088, so it can serve as the example of a unit out of
    // service.
    return {
        {Id(1),
         "Wireline Trucks",
         "truck",
         Truck,
         {{Id(1), "T-101", "Single drum, 25,000 ft of 9/32\"", Truck, Active},
          {Id(2), "T-104", "Dual drum, 5/16\" and 7/32\"", Truck, Active},
          {Id(3), "T-112", "Electric drive, greaseless line", Truck, Active},
          {Id(4), "T-118", "Mast unit, 7/32\"", Truck, Active},
          {Id(5), "T-203", "Single drum, sour service line", Truck, Active},
          {Id(6), "T-207", "Dual drum, 9/32\"", Truck, Active},
          {Id(7), "T-088", "Single drum (retired)", Truck, Status::Inactive}}},
        {Id(2),
         "Cranes",
         "crane",
         Crane,
         {{Id(8), "C-12", "40-ton boom truck", Crane, Active},
          {Id(9), "C-15", "60-ton, 160 ft boom", Crane, Active},
          {Id(10), "C-21", "45-ton boom truck", Crane, Active}}},
        {Id(3),
         "Trailers",
         "trailer",
         Trailer,
         {{Id(11), "GT-3", "Gun trailer", Trailer, Active},
          {Id(12), "GT-7", "Gun trailer with magazine", Trailer, Active},
          {Id(13), "PT-2", "10K pressure control trailer", Trailer, Active},
          {Id(14), "PT-5", "15K pressure control trailer", Trailer, Active}}},
        {Id(4),
         "Support Equipment",
         "tools",
         Other,
         {{Id(15), "GI-4", "Grease injection skid", Other, Active},
          {Id(16), "ML-1", "60 ft man lift", Other, Active},
          {Id(17), "LP-9", "Light plant", Other, Active}}},
    };
}

// Each category holds the job types it covers, followed by the fields asked for them. A job type
// repeats the id of the category around it, and the two must agree: AddRows() goes from the type
// to its JobCategoryId and takes the fields from there. The order of the fields matters as well,
// because the values in an order row are matched to them by position. Inside this function Text,
// Number and List are field types, so Text doesn't mean the string class used elsewhere.
std::vector<JobCategoryDTO> JobCategories()
{
    using enum FieldType;
    // Job type ids 1 to 15 and field ids 1 to 13 each run on across the categories, while the
    // number after a field's options starts again at 0 in every category. Options share one string
    // with commas between them, so an option can't contain a comma itself. Renaming a job type
    // means changing the order rows that use it.
    return {
        {Id(Perforating),
         "Perforating",
         Active,
         {{Id(1), "Casing Perforating", CasedHole, Perforating, Texas},
          {Id(2), "Through-Tubing Perforating", CasedHole, Perforating, Texas},
          {Id(3), "Recompletion Perforating", CasedHole, Perforating, NewMexico}},
         {{Id(1), "Gun Size", List, "3-1/8\",2-3/4\",4\"", 0, Active},
          {Id(2), "Shots per Foot", Number, {}, 1, Active},
          {Id(3), "Intervals", Text, {}, 2, Active}}},
        {Id(Logging),
         "Logging",
         Active,
         {{Id(4), "Cement Bond Log", CasedHole, Logging, Texas},
          {Id(5), "Casing Inspection", CasedHole, Logging, Texas},
          {Id(6), "Injection Profile", CasedHole, Logging, NewMexico}},
         {{Id(4), "Total Depth (ft)", Number, {}, 0, Active},
          {Id(5), "Well Fluid", List, "Fresh water,Brine,Drilling mud", 1, Active}}},
        {Id(PlugSetting),
         "Plug Setting",
         Active,
         {{Id(7), "Set Bridge Plug", CasedHole, PlugSetting, Texas},
          {Id(8), "Set Packer", CasedHole, PlugSetting, Texas},
          {Id(9), "Plug and Abandon", CasedHole, PlugSetting, NewMexico}},
         {{Id(6), "Setting Depth (ft)", Number, {}, 0, Active}, {Id(7), "Casing Weight", Text, {}, 1, Active}}},
        {Id(PlugAndPerf),
         "Plug and Perf",
         Active,
         {{Id(10), "Pump Down Plug and Perf", PumpDown, PlugAndPerf, Texas},
          {Id(11), "Toe Prep", PumpDown, PlugAndPerf, Texas},
          {Id(12), "Zipper Frac Support", PumpDown, PlugAndPerf, NewMexico}},
         {{Id(8), "Stages", Number, {}, 0, Active},
          {Id(9), "Clusters per Stage", Number, {}, 1, Active},
          {Id(10), "Plug Type", List, "Composite,Dissolvable", 2, Active}}},
        {Id(Recovery),
         "Pipe Recovery",
         Active,
         {{Id(13), "Free Point and Back-Off", PipeRecovery, Recovery, Texas},
          {Id(14), "Tubing Cut", PipeRecovery, Recovery, NewMexico}},
         {{Id(11), "Stuck Pipe", Text, {}, 0, Active}, {Id(12), "Estimated Depth (ft)", Number, {}, 1, Active}}},
        {Id(Rentals),
         "Rentals",
         Active,
         {{Id(15), "Pressure Control Rental", PressureControl, Rentals, Texas}},
         {{Id(13), "Working Pressure", List, "10K,5K,15K", 0, Active}}},
    };
}

// Logging here is the tool type, which hides the job category of the same name within this
// function. Every tool type that a report section asks for has at least two tools in this list;
// keep at least one of each when removing rows, or that section would have nothing to choose from.
std::vector<ToolDTO> Tools()
{
    using enum ToolType;
    return {
        {Id(1), "Radial Bond Tool 2-3/4\"", Logging, "Arvex Downhole", "RB-275", "RB-20417", Active},
        {Id(2), "Gamma Ray / CCL 1-11/16\"", Logging, "Arvex Downhole", "GC-169", "GC-11892", Active},
        {Id(3), "40-Arm Caliper", Logging, "Norquist Instruments", "MC-40", "MC-00731", Active},
        {Id(4), "Free Point Tool 1-3/8\"", Freepoint, "Norquist Instruments", "FP-138", "FP-00266", Active},
        {Id(5), "Free Point Tool 1\"", Freepoint, "Norquist Instruments", "FP-100", "FP-00301", Active},
        {Id(6), "Jet Cutter 2-3/8\"", Cutter, "Tolvan Energetics", "JC-238", "L-55120", Active},
        {Id(7), "Chemical Cutter 2-7/8\"", Cutter, "Tolvan Energetics", "CC-288", "L-55874", Active},
        {Id(8), "RF-Safe Detonator", Detonator, "Tolvan Energetics", "RS-2", "L-70233", Active},
        {Id(9), "Resistorized Detonator", Detonator, "Tolvan Energetics", "RD-50", "L-69018", Active},
        {Id(10), "Setting Tool No. 10", Packer, "Brandvold Oil Tools", "ST-10", "ST-4471", Active},
        {Id(11), "Setting Tool No. 20", Packer, "Brandvold Oil Tools", "ST-20", "ST-5102", Active},
        {Id(12), "Slow-Set Power Charge", PowerCharge, "Tolvan Energetics", "PC-S", "L-31440", Active},
        {Id(13), "Standard Power Charge", PowerCharge, "Tolvan Energetics", "PC-N", "L-31502", Active},
        {Id(14), "Addressable Firing Head", FiringHead, "Arvex Downhole", "AF-3", "AF-09127", Active},
        {Id(15), "Top-Fire Head 3-1/8\"", FiringHead, "Brandvold Oil Tools", "TF-313", "TF-2210", Active},
    };
}

/// A section without a job category is asked on every job of its division.
std::vector<KPISectionConfigDTO> KpiSections()
{
    // Sections are written without ids, which the loop below assigns. One field can carry several
    // inputs at once: the misfire field has a yes-or-no question, a detail text, a list of causes
    // and a number. A perforating job matches two sections, the general one for cased hole and the
    // one for its category. A tubing cut likewise matches the recovery section and the cutter
    // section, whose list of fields is empty.
    std::vector<KPISectionConfigDTO> sections{
        {.UseTruck = true,
         .DivisionId = CasedHole,
         .Fields = {{.QuestionLabel = "Safety meeting held?"},
                    {.QuestionLabel = "Line damaged?", .DetailLabel = "Describe the damage"},
                    {.NumberLabel = "Runs in hole"}}},
        {.MultipleEntries = true,
         .ToolType = ToolType::FiringHead,
         .SecondaryToolType = ToolType::Detonator,
         .UseToolFail = true,
         .DivisionId = CasedHole,
         .JobCategoryId = Perforating,
         .Fields = {{.QuestionLabel = "Any misfires?",
                     .DetailLabel = "What happened?",
                     .ListLabel = "Cause",
                     .ListData = "Detonator,Switch,Wiring,Flooded gun,Unknown",
                     .NumberLabel = "Guns affected"},
                    {.NumberLabel = "Shots fired"}}},
        {.MultipleEntries = true,
         .ToolType = ToolType::Logging,
         .UseToolFail = true,
         .DivisionId = CasedHole,
         .JobCategoryId = Logging,
         .Fields = {{.ListLabel = "Log quality", .ListData = "Good,Fair,Rerun needed"},
                    {.NumberLabel = "Feet logged"}}},
        {.ToolType = ToolType::Packer,
         .SecondaryToolType = ToolType::PowerCharge,
         .DivisionId = CasedHole,
         .JobCategoryId = PlugSetting,
         .Fields = {{.QuestionLabel = "Set on depth?", .NumberLabel = "Seconds to shear"}}},
        {.UseTruck = true,
         .DivisionId = PumpDown,
         .Fields = {{.NumberLabel = "Stages completed"}, {.NumberLabel = "Average well swap (minutes)"}}},
        {.MultipleEntries = true,
         .UseTruck = true,
         .ToolType = ToolType::Packer,
         .SecondaryToolType = ToolType::PowerCharge,
         .UseToolFail = true,
         .DivisionId = PumpDown,
         .JobCategoryId = PlugAndPerf,
         .Fields = {{.QuestionLabel = "Any misruns?",
                     .ListLabel = "Kind of misrun",
                     .ListData = "Preset plug,Pump-off,Lost communication,Stuck tools"},
                    {.DetailLabel = "Notes for the next crew"}}},
        {.ToolType = ToolType::Freepoint,
         .SecondaryToolType = ToolType::Cutter,
         .UseToolFail = true,
         .DivisionId = PipeRecovery,
         .JobCategoryId = Recovery,
         .Fields = {{.QuestionLabel = "Pipe freed on the first attempt?", .NumberLabel = "Attempts"}}},
        {.ToolType = ToolType::Cutter, .DivisionId = PipeRecovery, .Fields = std::vector<KPISectionFieldConfigDTO>()},
        {.DivisionId = PressureControl, .Fields = {{.QuestionLabel = "Pressure test passed?"}}},
    };

    // Both counters are raised before use, so ids start at 1. Sections are numbered by position,
    // and a new one in the middle renumbers all that follow along with their fields.
    int sectionId = 0;
    int fieldId = 0;
    for (KPISectionConfigDTO& section : sections) {
        section.ServerId = ++sectionId;
        // Field ids don't restart per section: the first section takes 1 to 3, the second 4 and 5.
        // The section without fields uses up a section id but no field id.
        for (KPISectionFieldConfigDTO& field : section.Fields) {
            field.ServerId = ++fieldId;
            // The link back to the section has to equal the ServerId just given to it.
            field.SectionId = sectionId;
        }
    }
    return sections;
}

} // namespace

// Products is left out, since the price book comes from a function of its own. A caller has to add
// it before passing the result to Orders(), which looks products up by code. Every call builds new
// lists, so a caller may change its copy, as LargeCompany() does when it replaces customers and
// employees.
DataLookupResponseModel Organisation()
{
    return {.Valid = true,
            .Companies = Customers(),
            .Divisions = Divisions(),
            .Employees = Employees(),
            .Equipment = Equipment(),
            .JobCategories = JobCategories(),
            .Locations = Locations(),
            .KPISections = KpiSections(),
            .Tools = Tools(),
            .MergedRecords = std::vector<MergedRecordDTO>()};
}

} // namespace Velq::Practice::Sample
