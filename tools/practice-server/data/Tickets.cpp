/*
 * Turns a table of ten short rows into full field tickets dated back from today. Tickets fills in
 * the head of each ticket from its row, taking names and ids from the reference data, and AddRows
 * then adds hours, crew, equipment and priced lines. The signature comes after that, since it is
 * dated by the last hours row. Row order matters: the ticket number, the id and other made-up
 * numbers are worked out from a row's index.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice::Sample {
namespace {

using enum RemoteTicketStatus;

// Filled by position. Discount and Order come last so that most rows can leave them out.
struct TicketRow
{
    RemoteTicketStatus Status;
    // Counts back from today to the first day of the job, not the last. The four-day job that
    // began 12 days ago therefore ended 9 days ago.
    int DaysAgo;
    // At least 1, as each day makes one hours row and a signature needs the last of them.
    int Days;
    int Customer;
    // Serves both as the location's id and, less one, as the index into Places, so it must lie
    // between 1 and 5.
    int Shop;
    // Must match a job type's name in the reference data exactly, or the lookup throws. The type
    // also supplies the ticket's division.
    const char* JobType;
    const char* Well;
    const char* Work;
    /// Null while nobody has signed.
    const char* Signer;
    std::vector<int> Crew;
    std::vector<const char*> Units;
    /// A line's rule does not travel, so these are quantities at which it comes to price times quantity.
    Sample::Lines Lines;
    /// Off the last line.
    std::optional<Decimal> Discount;
    // The id of the job order that the ticket belongs to, empty for a ticket without one.
    std::optional<int> Order;
};

std::vector<TicketRow> Rows()
{
    // The first row reads as a draft from today, one day long, for customer 2 from shop 1. Its
    // empty braces stand for no discount and are needed to reach the order, 101.
    return {
        {Draft,
         0,
         1,
         2,
         1,
         "Casing Perforating",
         "Hargis 14 #3",
         "Correlated to the open hole log and shot the first two intervals.",
         nullptr,
         {1, 3, 5},
         {"T-101", "GT-3"},
         {{"SVC-100", 1}, {"SVC-110", 64}, {"PRF-200", 7505}, {"PRF-210", 28}},
         {},
         101},
        {Draft,
         1,
         1,
         8,
         2,
         "Set Bridge Plug",
         "Pike Estate #9",
         "Ran a gauge ring to 5,900 ft and set a bridge plug at 5,860 ft.",
         nullptr,
         {7, 8},
         {"T-104"},
         {{"SVC-100", 1}, {"PLG-450", 1}, {"PLG-400", 1}, {"PLG-415", 1}}},
        {CorrectionRequired,
         3,
         1,
         1,
         1,
         "Cement Bond Log",
         "Antelope 22-27 Unit 4WA",
         "Logged from 8,900 ft to surface. Top of cement at 2,140 ft.",
         nullptr,
         {1, 4},
         {"T-112", "C-12"},
         {{"SVC-100", 1}, {"LOG-300", 8900}, {"LOG-310", 6800}, {"RNT-800", 8}},
         0.10_m},
        {Submitted,
         2,
         1,
         10,
         4,
         "Tubing Cut",
         "Javelina State 4 #1",
         "Jet cut the tubing at 4,720 ft. Pipe came free.",
         "Ray Stockard",
         {15, 16},
         {"T-203"},
         {{"REC-600", 1}, {"SVC-180", 1}, {"REC-630", 1}}},
        {Submitted,
         6,
         1,
         4,
         2,
         "Set Packer",
         "North Caliche Unit 92",
         "Set a production packer at 4,410 ft.",
         "Kit Sorensen",
         {7, 8},
         {"T-118"},
         {{"SVC-100", 1}, {"PLG-400", 1}, {"PLG-460", 1}, {"SVC-120", 3}}},
        {Signed,
         8,
         1,
         6,
         5,
         "Injection Profile",
         "Dry Fork SWD 1",
         "Tracer and temperature survey. No channeling seen.",
         "Monica Leyva",
         {18, 19},
         {"T-207", "C-21"},
         {{"SVC-100", 1}, {"LOG-300", 12400}, {"LOG-340", 3500}, {"PCE-710", 1}}},
        {Approved,
         12,
         4,
         9,
         1,
         "Pump Down Plug and Perf",
         "Lark 31-42 A 1LS",
         "Completed 26 stages without a misrun.",
         "Anil Deshpande",
         {2, 3, 4, 5},
         {"T-112", "C-15", "GT-7", "PT-2"},
         {{"PMP-500", 1},
          {"PMP-530", 25},
          {"PMP-550", 26},
          {"PCE-720", 4},
          {"PCE-750", 55},
          {"SVC-150", 16},
          {"PMP-510", 26}},
         0.15_m},
        {Approved,
         17,
         2,
         7,
         3,
         "Free Point and Back-Off",
         "Greasewood 7 #2",
         "Free at 8,230 ft. Backed off on the second shot.",
         "Butch Haverty",
         {11, 12},
         {"T-104"},
         {{"REC-600", 1}, {"SVC-110", 112}, {"REC-620", 2}, {"REC-660", 19}}},
        {Approved,
         24,
         1,
         12,
         4,
         "Plug and Abandon",
         "Peña Blanca 2 #3",
         "Set a bridge plug at 3,610 ft and capped it with cement.",
         "Butch Haverty",
         {15, 17},
         {"T-203"},
         {{"SVC-100", 1}, {"PLG-400", 1}, {"PLG-410", 1}, {"SVC-170", 1}}},
        {Approved,
         33,
         1,
         14,
         3,
         "Casing Inspection",
         "Tres Norias SWD 2",
         "Caliper log shows wall loss from 3,120 to 3,165 ft.",
         "Kit Sorensen",
         {11, 13},
         {"T-118"},
         {{"SVC-100", 1}, {"LOG-330", 4800}, {"LOG-370", 1}},
         0.50_m},
    };
}

// Holds only pointers to string literals, which lets the table below be constexpr.
struct Place
{
    const char* Field;
    const char* City;
    const char* County;
    const char* State;
};

/// Where each shop's crews work, in the order of the shops' ids.
constexpr std::array<Place, 5> Places{{{"Spraberry Trend", "Midland", "Midland", "TX"},
                                       {"Goldsmith", "Odessa", "Ector", "TX"},
                                       {"Wolfbone", "Pecos", "Reeves", "TX"},
                                       {"Vacuum", "Hobbs", "Lea", "NM"},
                                       {"Willow Lake", "Malaga", "Eddy", "NM"}}};

// Expects TicketDate and JobTypeId to be set already, because the hours are counted from the one
// and Staff copies the other.
void AddRows(FieldTicketDTO& ticket, const TicketRow& row, const DataLookupResponseModel& reference)
{
    for (int day = 0; day < row.Days; ++day) {
        const DateTime departure = ticket.TicketDate.AddDays(day) + std::chrono::hours(6);
        // Departure is when the crew leaves and Arrival when it is back, so Arrival is the later
        // of the two. Jobs of several days get 12 hours a day. One-day jobs vary by customer
        // between 390 and 540 minutes: customer 2 gets 390 + 30 * 2 = 450, or seven and a half
        // hours.
        const std::chrono::minutes stay(row.Days > 1 ? 720 : 390 + 30 * (row.Customer % 6));
        ticket.Hours.Add({.Arrival = departure + stay, .Departure = departure});
    }
    // Has to follow the loop above, since each crew member gets one shift for every hours row.
    Staff(ticket, row.Crew);

    for (const char* number : row.Units) {
        // Both names refer to records inside `reference`. An unknown unit number throws, so a
        // misspelt row stops the build of the sample company.
        const auto [category, unit] = UnitByNumber(reference, number);
        ticket.Equipment.Add(
            {.Description = unit.Description, .CategoryId = category.ServerId, .EquipmentId = unit.ServerId});
    }
    for (const auto& [code, quantity] : row.Lines)
        ticket.LineItems.Add(LineOf(ProductByCode(reference, code), quantity));
    if (row.Discount) {
        // A row with a discount needs at least one line, and the line it is meant for must stand
        // last. That is why PMP-510 closes the list of the plug and perf job.
        FieldTicketLineItemDTO& line = ticket.LineItems.Edit().back();
        line.DiscountType = DiscountType::Percent;
        // Kept as a fraction even though the type is Percent: 0.15 means 15 percent.
        line.DiscountAmount = row.Discount;
        // Price and Quantity keep their values and only the total drops. For 26 stages at 2950 it
        // goes from 76700 to 65195.
        line.Total = *line.Total * (1 - *row.Discount);
        line.Notes = "Discount as agreed with the customer.";
    }
}

} // namespace

std::vector<FieldTicketDTO> Tickets(const DataLookupResponseModel& reference, QDate today)
{
    std::vector<FieldTicketDTO> tickets;
    for (const TicketRow& row : Rows()) {
        // Taken before the ticket is added, so the first row has index 0.
        const int index = int(tickets.size());
        const JobTypeDTO& type = JobTypeByName(reference, row.JobType);
        // Throws for a shop outside the table instead of reading past its end.
        const Place& place = Places.at(row.Shop - 1);
        const DateTime start(today.addDays(-row.DaysAgo));

        // Ticket numbers fall as the index rises, from 12-10458 for the first row to 12-10449 for
        // the tenth. The other numbers are mixed from customer and index: the first row gets
        // PO-77584 from 77310 + 137 * 2 + 0, and a mileage of 48 + 8 * 2 = 64.
        FieldTicketDTO ticket{.TicketNumber = QString("12-%1").arg(10458 - index),
                              .CustomerOrderNumber = QString("PO-%1").arg(77310 + 137 * row.Customer + index),
                              .TicketDate = start,
                              .EndDate = start.AddDays(row.Days - 1),
                              .Tier1 = row.Days > 3,
                              .SWD = QString(row.Well).contains("SWD"),
                              .WellName = row.Well,
                              .WorkDescription = row.Work,
                              .Mileage = 48 + 8 * row.Customer,
                              .Field = place.Field,
                              .City = place.City,
                              .County = place.County,
                              .State = place.State,
                              .Status = row.Status,
                              .LocationId = row.Shop,
                              .LocationName = ById(reference.Locations, row.Shop).Name,
                              .JobTypeId = type.ServerId,
                              .DivisionId = type.DivisionId,
                              .JobTypeName = type.JobName,
                              .JobOrderId = row.Order,
                              .CompanyId = row.Customer,
                              .CompanyName = ById(reference.Companies, row.Customer).Name};
        // Gives the tickets 501 to 510. Because these are not zero, Number leaves them alone and
        // numbers only the rows inside.
        ticket.ServerId = 501 + index;
        AddRows(ticket, row, reference);
        // Unsigned rows keep all three customer fields unset. In the table these are the Draft and
        // CorrectionRequired ones.
        if (row.Signer) {
            ticket.CustomerSignatureName = row.Signer;
            // The customer signs when the crew is back on the last day, so AddRows must have run.
            ticket.CustomerSignatureDate = ticket.Hours.Items().back().Arrival;
            ticket.CustomerCoding = QString("AFE %1").arg(52040 + 11 * index);
        }
        tickets.push_back(std::move(ticket));
    }
    return tickets;
}

} // namespace Velq::Practice::Sample
