/*
 * Turns a compact table of jobs into full job orders dated around a given day. Orders() walks the
 * table and derives the header of each order from its row and its position, then AddRows()
 * resolves the row's names, numbers and ids against the reference data and adds the child rows.
 * The table therefore depends on the organisation lists and the price book: a job type, unit,
 * product or id used here has to exist there. A row's position decides its id, order number, start
 * hour, dispatcher and other rotating texts, so the table's order matters.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice::Sample {
namespace {

// One job in shorthand. Names and numbers stand in for ids where that reads better, and AddRows()
// looks them up. Crew must hold at least one id, since its first entry becomes the owner of the
// order whatever that employee's type is: the rental job has a supervisor there.
struct OrderRow
{
    // Days from today to the start of the job; negative for one in the past, such as the completed
    // order at -6.
    int DaysAhead;
    // Counts the first day, so 1 starts and ends on the same date. More than 3 makes it a
    // round-the-clock job.
    int Days;
    int Customer;
    // A location id from 1 to 5. Less one, it is also the index into Directions.
    int Shop;
    // Has to equal a job type's name in the organisation data. In every row that type belongs to
    // the same location group as the shop, so keep the two in step when changing either.
    const char* JobType;
    // Ends up in the order's LocationName, while the shop becomes a row of Locations. "SWD" in
    // this text, in capitals, also sets the order's SWD flag.
    const char* Well;
    const char* Description;
    /// One value for each field of the job's category.
    std::vector<const char*> Specs;
    /// The engineer first.
    std::vector<int> Crew;
    // Unit numbers such as "T-101", not ids.
    std::vector<const char*> Units;
    /// Quantities at which each product's rule comes to price times quantity.
    Sample::Lines Lines;
    // Just the last two rows set this; the others rely on the default.
    JobOrderStatus Status = JobOrderStatus::Open;
};

// Add new rows at the end: one put in the middle moves every later order to another id, order
// number, start hour and dispatcher. Values for list fields, such as "10K" or "Brine", are spelled
// exactly like an option of that field in the job category.
std::vector<OrderRow> Rows()
{
    return {
        {0,
         1,
         2,
         1,
         "Casing Perforating",
         "Hargis 14 #3",
         "Perforate the Upper Spraberry in three runs.",
         {"3-1/8\"", "4", "7,210-7,214; 7,388-7,391; 7,502-7,505"},
         {1, 3, 5},
         {"T-101", "GT-3"},
         {{"SVC-100", 1}, {"SVC-110", 64}, {"PRF-200", 7505}, {"PRF-210", 40}, {"PCE-700", 1}}},
        {0,
         5,
         1,
         1,
         "Pump Down Plug and Perf",
         "Antelope 22-27 Unit 4WA",
         "Plug and perf, 28 stages, 24-hour operations.",
         {"28", "8", "Composite"},
         {2, 4, 7, 8},
         {"T-112", "C-15", "GT-7", "PT-2"},
         {{"PMP-500", 1}, {"PMP-510", 28}, {"PMP-530", 27}, {"PCE-720", 5}}},
        {1,
         1,
         4,
         2,
         "Cement Bond Log",
         "North Caliche Unit 118W",
         "Bond log from total depth to top of cement, under 1,000 psi.",
         {"4,650", "Fresh water"},
         {7, 9},
         {"T-118"},
         {{"SVC-100", 1}, {"LOG-300", 4650}, {"LOG-310", 3200}, {"LOG-370", 1}}},
        {1,
         1,
         10,
         4,
         "Recompletion Perforating",
         "Javelina State 9 #2",
         "Add San Andres perforations ahead of acid.",
         {"4\"", "2", "4,890-4,905"},
         {15, 16, 17},
         {"T-203", "GT-3"},
         {{"SVC-100", 1}, {"SVC-180", 1}, {"PRF-200", 4905}, {"PRF-215", 30}}},
        {2,
         1,
         11,
         2,
         "Set Bridge Plug",
         "O'Dell Fee #7",
         "Gauge run, set a bridge plug and dump 35 ft of cement.",
         {"6,120", "5-1/2\" 17 lb"},
         {7, 8},
         {"T-104"},
         {{"SVC-100", 1}, {"PLG-450", 1}, {"PLG-400", 1}, {"PLG-415", 1}}},
        {2,
         2,
         7,
         3,
         "Free Point and Back-Off",
         "Greasewood Ranch 1",
         "Drill pipe stuck after a connection. Free point, then back off.",
         {"4-1/2\" drill pipe", "9,400"},
         {11, 12},
         {"T-104"},
         {{"REC-600", 1}, {"REC-620", 2}, {"REC-660", 16}}},
        {3,
         1,
         6,
         5,
         "Injection Profile",
         "Dry Fork SWD 3",
         "Annual tracer and temperature survey for the state.",
         {"13,850", "Brine"},
         {18, 19},
         {"T-207", "C-21"},
         {{"SVC-100", 1}, {"LOG-300", 13850}, {"LOG-340", 4000}, {"PCE-710", 1}}},
        {4,
         6,
         5,
         5,
         "Zipper Frac Support",
         "Cuervo Federal Com 501H and 502H",
         "Two-well zipper, Second Bone Spring.",
         {"30", "6", "Dissolvable"},
         {18, 20, 15, 16},
         {"T-207", "C-21", "GT-7", "PT-5", "LP-9"},
         {{"PMP-500", 1}, {"PMP-510", 30}, {"PMP-535", 28}, {"PCE-730", 6}, {"RNT-830", 6}}},
        {5,
         1,
         9,
         1,
         "Toe Prep",
         "Lark 31-42 B 2LS",
         "Toe valve did not open. Run guns on tractor for stage 1.",
         {"1", "5", "Composite"},
         {1, 4, 5},
         {"T-112", "C-12", "PT-2"},
         {{"PMP-520", 1}, {"PCE-720", 1}, {"RNT-800", 10}}},
        {6,
         1,
         14,
         3,
         "Casing Inspection",
         "Tres Norias SWD 1",
         "Caliper log after a failed integrity test.",
         {"5,000", "Brine"},
         {11, 13},
         {"T-118"},
         {{"SVC-100", 1}, {"SVC-110", 88}, {"LOG-330", 5000}}},
        {7,
         2,
         12,
         4,
         "Plug and Abandon",
         "Peña Blanca 6 #1",
         "Set two plugs and perforate for the surface squeeze.",
         {"3,940", "4-1/2\" 11.6 lb"},
         {15, 17},
         {"T-203"},
         {{"SVC-100", 1}, {"PLG-400", 2}, {"PLG-410", 2}, {"PLG-460", 2}}},
        {9,
         4,
         3,
         3,
         "Pump Down Plug and Perf",
         "Yucca 54-2-19 3H",
         "Plug and perf, 24 stages. Sour location.",
         {"24", "7", "Dissolvable"},
         {11, 12, 13, 14},
         {"T-112", "C-15", "PT-5", "GI-4"},
         {{"PMP-500", 1}, {"PMP-510", 24}, {"PMP-535", 23}, {"SVC-180", 1}}},
        {11,
         1,
         8,
         2,
         "Through-Tubing Perforating",
         "Pike Estate #12",
         "Reperforate the Clearfork below the packer.",
         {"2-3/4\"", "6", "6,044-6,050"},
         {7, 9},
         {"T-101"},
         {{"SVC-100", 1}, {"PRF-200", 6050}, {"PRF-220", 36}}},
        {13,
         1,
         13,
         4,
         "Tubing Cut",
         "Sotol 28 State #4",
         "Cut the tubing above a stuck anchor.",
         {"2-7/8\" tubing", "8,115"},
         {15, 16},
         {"T-203"},
         {{"REC-600", 1}, {"REC-640", 1}}},
        {16,
         3,
         15,
         1,
         "Pressure Control Rental",
         "Windlass 40 Pad",
         "10K stack and crane for the customer's own drill-out.",
         {"10K"},
         {6, 10},
         {"PT-2", "C-12", "ML-1"},
         {{"PCE-720", 3}, {"PCE-760", 1}, {"RNT-800", 30}}},
        {-6,
         1,
         4,
         2,
         "Set Packer",
         "North Caliche Unit 92",
         "Set a production packer.",
         {"4,410", "5-1/2\" 15.5 lb"},
         {7, 8},
         {"T-118"},
         {{"SVC-100", 1}, {"PLG-400", 1}},
         JobOrderStatus::Completed},
        {3,
         1,
         2,
         1,
         "Cement Bond Log",
         "Hargis 14 #5",
         "Bond log.",
         {"9,800", "Fresh water"},
         {2, 3},
         {"T-101"},
         {{"SVC-100", 1}},
         JobOrderStatus::Void},
    };
}

// Dispatchers, Rigs and Comments are handed out by position in the table: index 4 takes dispatcher
// 1 (4 % 3), rig 0 and comment 0 (4 % 4).
constexpr std::array Dispatchers{"Carla Newsome", "Benny Ortega", "Joyce Tolliver"};
// Chosen by customer id instead of position, so two orders of one customer name the same contact.
// Customers 2 and 7 share one, as both leave 2 when divided by 5.
constexpr std::array Contacts{"Ray Stockard", "Monica Leyva", "Butch Haverty", "Anil Deshpande", "Kit Sorensen"};
constexpr std::array Rigs{"Mustang Well Service 14", "Rigless", "Big Sandy Rig 6", "Llano Workover 22"};
constexpr std::array Comments{"Call the company man an hour before arrival.", "Radio silence once guns are armed.",
                              "Lease road is soft after rain; bring chains.", "Gate code comes with the morning call."};

/// From each shop, in the order of their ids.
constexpr std::array Directions{
    "South on TX-349 for 18 miles, left on the lease road at the tank battery, 2.4 miles to the location.",
    "West on TX-302 for 11 miles, right at the second cattle guard, follow the rig signs.",
    "North on US-285 for 23 miles, left on the caliche road past the compressor station, 5 miles.",
    "West on US-62 for 14 miles, north on the county road for 3 miles, location on the right.",
    "South on US-285 to Malaga, east for 9 miles, check in at the guard shack."};

// Reads JobDate, UseNightShift and Dispatcher from the order, so the header must be filled before
// this is called. ById() throws ArgumentError for an id that the reference lacks, so a wrong shop
// or crew id in the table stops the build instead of leaving a dangling link.
void AddRows(JobOrderDTO& order, const OrderRow& row, const DataLookupResponseModel& reference)
{
    // The type leads to both the division and the category, so its DivisionId and JobCategoryId
    // have to be set; both are dereferenced without a test.
    const JobTypeDTO& type = JobTypeByName(reference, row.JobType);
    order.JobTypes.Add({.DivisionName = ById(reference.Divisions, *type.DivisionId).Name,
                        .TypeName = type.JobName,
                        .TypeId = type.ServerId,
                        .DivisionId = *type.DivisionId});
    order.Locations.Add({.LocationName = ById(reference.Locations, row.Shop).Name, .LocationId = row.Shop});

    const auto& fields = ById(reference.JobCategories, *type.JobCategoryId).Fields;
    // Values and fields are paired by position: the second value answers the category's second
    // field. Fewer values leave the last fields unanswered, but there must never be more values
    // than fields, because the index into `fields` follows the values.
    for (std::size_t i = 0; i < row.Specs.size(); ++i)
        order.JobSpecs.Add({.Value = row.Specs[i], .FieldId = fields[i].ServerId});

    for (const int id : row.Crew) {
        const EmployeeDTO& employee = ById(reference.Employees, id);
        // The size is read before this member is added, so on a night-shift job the first two of
        // the crew work days and the rest nights. Crew {2, 4, 7, 8} puts 7 and 8 on nights.
        order.Employees.Add({.EmployeeId = id,
                             .EmployeeFullName = employee.FullName,
                             .Date = order.JobDate.Date(),
                             .IsEngineer = employee.TypeName == "Engineer",
                             .IsNightShift = *order.UseNightShift && order.Employees.size() >= 2,
                             .IsActive = true});
    }
    for (const char* number : row.Units) {
        const auto [category, unit] = UnitByNumber(reference, number);
        order.Equipment.Add(
            {.Description = unit.Description, .CategoryId = category.ServerId, .ItemId = unit.ServerId});
        // Replaces the "Not needed" that the header starts with. With several cranes the last one
        // listed would stay.
        if (unit.Type == EquipmentType::Crane)
            order.Crane = unit.Description;
    }
    for (const auto& [code, quantity] : row.Lines) {
        const ProductDTO& product = ProductByCode(reference, code);
        // Neither Minimum nor AltPrice enters this total, so a new quantity in the table has to be
        // one for which the product's own pricing rule gives the same sum. Price and minimum are
        // copied from the product as they stand now.
        order.LineItems.Add({.Description = product.ProductName,
                             .Quantity = quantity,
                             .Price = product.Price,
                             .AltPrice = product.AltPrice,
                             .Minimum = product.Minimum,
                             .Total = product.Price * quantity,
                             .ProductId = product.ServerId});
    }
    order.History.Add({.User = order.Dispatcher, .Description = "Order taken by phone."});
}

} // namespace

// The reference must already hold its Products, which Organisation() leaves unset; LargeCompany()
// puts the price book in before calling this. Void and completed orders are returned too, and a
// caller that wants open ones has to filter.
std::vector<JobOrderDTO> Orders(const DataLookupResponseModel& reference, QDate today)
{
    std::vector<JobOrderDTO> orders;
    for (const OrderRow& row : Rows()) {
        // The number of orders finished so far, which equals the row's position because each pass
        // appends exactly one.
        const int index = int(orders.size());
        const auto pick = [&](const auto& choices) { return choices[index % choices.size()]; };
        // Starts rotate through 6, 7 and 8 o'clock.
        const DateTime start(today.addDays(row.DaysAhead), std::chrono::hours(6 + index % 3));
        // True for the three jobs of 4, 5 and 6 days. It switches a whole set of values together:
        // tier, night shift, casing, rig, wellhead, pressure control and assignment type.
        const bool roundTheClock = row.Days > 3;

        // An order is taken one to five days before today, or before the job if that lies in the
        // past: the completed one at index 15 gives -6 - 1 - 0, a week ago and the day before its
        // job. EndDate adds the days after the first and then 11 hours, so a one-day job from 6:00
        // ends at 17:00 and a five-day job from 7:00 ends four days later at 18:00. Customer ids 1
        // to 15 give phone endings 21 to 35, which keeps the number at two added digits.
        JobOrderDTO order{
            .OrderNumber = QString("JO-%1").arg(24101 + index),
            .Status = row.Status,
            .Dispatcher = pick(Dispatchers),
            .DateOrdered = DateTime(today.addDays(std::min(row.DaysAhead, 0) - 1 - index % 5), std::chrono::hours(14)),
            .JobDate = start,
            .Days = row.Days,
            .EndDate = start.AddDays(row.Days - 1) + std::chrono::hours(11),
            .Comment = pick(Comments),
            .LocationName = row.Well,
            .Tier1 = roundTheClock,
            .SWD = QString(row.Well).contains("SWD"),
            .Description = row.Description,
            .Directions = Directions.at(row.Shop - 1),
            .Sizes = roundTheClock ? "5-1/2\" 20 lb P-110" : "5-1/2\" casing, 2-7/8\" tubing",
            .Rig = roundTheClock ? "Rigless" : pick(Rigs),
            .WellHeadAssets = roundTheClock ? "5-1/8\" 10K frac tree" : "7-1/16\" 5K flange",
            .Crane = "Not needed",
            .PressureControl = roundTheClock ? "10K lubricator and wireline valve" : "Pack-off and lubricator",
            .PressureControlHandling = "Supplied and tested by us",
            .VoidReason = row.Status == JobOrderStatus::Void ? Text("The customer moved the rig.") : Text(),
            .CompanyId = row.Customer,
            .CompanyName = ById(reference.Companies, row.Customer).Name,
            .ContactName = Contacts[row.Customer % Contacts.size()],
            .ContactPhone = QString("(432) 555-01%1").arg(20 + row.Customer),
            .OwnerId = row.Crew.front(),
            .AssignedTo = ById(reference.Employees, row.Crew.front()).FullName,
            .AssignmentType = roundTheClock ? JobAssignmentType::Complex : JobAssignmentType::Basic,
            .UseNightShift = roundTheClock};
        // Set apart from the rest because ServerId belongs to the base SyncDataModel, and
        // designated initialisers can't name a base's member. The ids run from 101 to 117.
        order.ServerId = 101 + index;
        AddRows(order, row, reference);
        orders.push_back(std::move(order));
    }
    return orders;
}

} // namespace Velq::Practice::Sample
