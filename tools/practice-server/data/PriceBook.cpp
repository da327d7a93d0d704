/*
 * Builds the price list from two tables written out in code: products grouped by category, and
 * discounts agreed with single customers. PriceBook walks the categories in order, turns each row
 * into a product record and hands out category, product and price ids by counting as it goes. For
 * each product it then tries each agreement and attaches a reduced price where the start of the
 * code matches. The ids follow from row order alone, so a row put into the middle of a table
 * shifts the ids that come after it.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice::Sample {
namespace {

using enum PriceRules;

// Rows are filled by position, so the order of these fields must fit the tables. A row that stops
// after the price is Straight, with no minimum and no alternative price.
struct ProductRow
{
    const char* Code;
    const char* Name;
    const char* Units;
    Decimal Price;
    PriceRules Rule = Straight;
    // Goes with Rule and cannot be read without it. In a PackageThreshold row it repeats the
    // number that the product name says is included, such as 8 hours for SVC-130, so the two have
    // to change together.
    std::optional<Decimal> Minimum;
    // Filled in the Threshold and PackageThreshold rows, such as 31.50 beside the 42 of PRF-210,
    // and left empty under the other rules.
    std::optional<Decimal> AltPrice;
};

struct CategoryRow
{
    const char* Name;
    // A DivisionId as a plain int. Categories can share one: the first four are all CasedHole, and
    // the last two are both PressureControl.
    int Division;
    /// Goods are taxed, services are not.
    bool Taxable;
    std::vector<ProductRow> Products;
};

// No two rows share the last three characters of their codes, even across categories, which keeps
// the RefIds made from them distinct. The start of a code matters too, since it decides which
// agreements apply.
std::vector<CategoryRow> Categories()
{
    return {
        {"Service Charges",
         CasedHole,
         false,
         {{"SVC-100", "Cased hole unit service charge", "Job", 1850},
          {"SVC-110", "Mileage, wireline truck", "Mile", 6.50_m, MinimumTotal, 250},
          {"SVC-115", "Mileage, pickup", "Mile", 2.25_m},
          {"SVC-120", "Standby time", "Hour", 325, MinimumQuantity, 2},
          {"SVC-130", "Crew time on location, first 8 hours included", "Hour", 2400, PackageThreshold, 8, 375},
          {"SVC-140", "Additional operator", "Day", 650},
          {"SVC-150", "Crew subsistence", "Day", 85},
          {"SVC-160", "Hot shot delivery", "Mile", 3.75_m, MinimumTotal, 300},
          {"SVC-170", "Environmental and disposal fee", "Job", 95},
          {"SVC-180", "Sour service surcharge", "Job", 750}}},
        {"Perforating",
         CasedHole,
         false,
         {{"PRF-200", "Perforating depth charge", "Foot", 0.28_m, MinimumQuantity, 3000},
          {"PRF-210", "3-1/8\" casing gun, per shot", "Shot", 42, Threshold, 40, 31.50_m},
          {"PRF-215", "4\" casing gun, per shot", "Shot", 54, Threshold, 40, 41},
          {"PRF-220", "1-11/16\" strip gun, per shot", "Shot", 48, MinimumTotal, 960},
          {"PRF-230", "Select-fire switch", "Each", 115},
          {"PRF-240", "Squeeze gun, 4 shots included", "Shot", 1150, PackageThreshold, 4, 60},
          {"PRF-250", "Gamma ray correlation run", "Run", 875},
          {"PRF-260", "Tubing punch", "Run", 1325},
          {"PRF-270", "Explosives handling fee", "Job", 225}}},
        {"Logging",
         CasedHole,
         false,
         {{"LOG-300", "Logging depth charge", "Foot", 0.24_m, MinimumQuantity, 3000},
          {"LOG-310", "Radial cement bond log", "Foot", 0.62_m, MinimumTotal, 1500},
          {"LOG-320", "Gamma ray / collar locator log", "Foot", 0.31_m, MinimumTotal, 750},
          {"LOG-330", "40-arm caliper log", "Foot", 0.95_m, Threshold, 5000, 0.70_m},
          {"LOG-340", "Temperature survey", "Foot", 0.35_m, MinimumTotal, 900},
          {"LOG-350", "Tracer survey, 3 stations included", "Station", 2650, PackageThreshold, 3, 280},
          {"LOG-360", "Compensated neutron log", "Foot", 0.58_m, MinimumQuantity, 2000},
          {"LOG-370", "Log interpretation and prints", "Well", 450}}},
        {"Plugs and Packers",
         CasedHole,
         true,
         {{"PLG-400", "Setting service, plug or packer", "Run", 1275},
          {"PLG-410", "Cast iron bridge plug, 4-1/2\"", "Each", 685},
          {"PLG-415", "Cast iron bridge plug, 5-1/2\"", "Each", 790},
          {"PLG-420", "Cast iron bridge plug, 7\"", "Each", 1140},
          {"PLG-430", "Cement retainer, 5-1/2\"", "Each", 1465},
          {"PLG-440", "Dump bailer run, 2 sacks included", "Sack", 825, PackageThreshold, 2, 65},
          {"PLG-450", "Gauge ring and junk basket", "Run", 675},
          {"PLG-460", "Power charge and igniter", "Each", 189.50_m}}},
        {"Pump Down",
         PumpDown,
         false,
         {{"PMP-500", "Pump down spread, mobilization", "Job", 4500},
          {"PMP-510", "Plug and perf stage", "Stage", 2950, Threshold, 30, 2600},
          {"PMP-520", "Toe prep run", "Run", 3400},
          {"PMP-530", "Composite frac plug, 5-1/2\"", "Each", 625},
          {"PMP-535", "Dissolvable frac plug, 5-1/2\"", "Each", 1380},
          {"PMP-540", "Additional cluster", "Each", 145},
          {"PMP-550", "Greaseless line surcharge", "Stage", 175, MinimumTotal, 1750},
          {"PMP-560", "Addressable release tool", "Day", 550, MinimumQuantity, 3},
          {"PMP-570", "Pump down spread, standby", "Hour", 475, Threshold, 12, 300}}},
        {"Pipe Recovery",
         PipeRecovery,
         false,
         {{"REC-600", "Pipe recovery service charge", "Job", 2350},
          {"REC-610", "Free point survey, 10 readings included", "Reading", 1900, PackageThreshold, 10, 85},
          {"REC-620", "String shot back-off", "Run", 1475},
          {"REC-630", "Jet cut, tubing", "Cut", 1985},
          {"REC-640", "Chemical cut, tubing", "Cut", 3250},
          {"REC-650", "Severing tool, drill collar", "Cut", 5600},
          {"REC-660", "Pipe recovery specialist", "Hour", 165, MinimumQuantity, 8}}},
        {"Pressure Control",
         PressureControl,
         true,
         {{"PCE-700", "Pack-off and 3K lubricator", "Day", 425},
          {"PCE-710", "5K pressure control package", "Day", 1150},
          {"PCE-720", "10K pressure control package", "Day", 2250, Threshold, 5, 1800},
          {"PCE-730", "15K pressure control package", "Day", 3900, MinimumQuantity, 2},
          {"PCE-740", "Grease injection unit", "Day", 680},
          {"PCE-750", "Wireline grease", "Gallon", 28.75_m},
          {"PCE-760", "Pressure test with chart", "Test", 350}}},
        {"Cranes and Rentals",
         PressureControl,
         true,
         {{"RNT-800", "40-ton crane with operator", "Hour", 210, MinimumQuantity, 8},
          {"RNT-810", "60-ton crane with operator, 12 hours included", "Hour", 3100, PackageThreshold, 12, 265},
          {"RNT-820", "Man lift", "Day", 395},
          {"RNT-830", "Light plant", "Day", 140}}},
    };
}

/// A customer has a share off the list price of every product whose code starts so.
struct Agreement
{
    // A customer may have several rows, as customer 1 does. Their prefixes must not overlap,
    // because PriceBook adds a price for each matching row and does not choose between them.
    int Customer;
    // A prefix of any length: PMP-51 reaches PMP-510 alone, while PMP-5 reaches the whole Pump
    // Down category.
    const char* Codes;
    // A fraction of the price, so 0.12 leaves 88 percent to pay.
    Decimal Discount;
};

std::vector<Agreement> Agreements()
{
    return {{1, "PMP", 0.12_m}, {1, "PCE", 0.10_m},   {1, "SVC-1", 0.05_m}, {2, "PRF-2", 0.05_m},
            {3, "PMP", 0.08_m}, {3, "RNT", 0.10_m},   {4, "LOG", 0.15_m},   {5, "PMP-51", 0.10_m},
            {6, "LOG", 0.10_m}, {9, "PMP-5", 0.15_m}, {10, "PRF", 0.10_m},  {11, "PLG", 0.20_m}};
}

} // namespace

std::vector<ProductCategoryDTO> PriceBook()
{
    std::vector<ProductCategoryDTO> book;
    // Runs on across categories: the ten service charges take 1 to 10 and PRF-200 gets 11.
    int productId = 0;
    int priceId = 0;
    for (const CategoryRow& category : Categories()) {
        // The size is read before the category goes in, so ids start at 1. The category has to be
        // in the book before its products, which get their CategoryId from book.back() and are
        // then stored there.
        book.push_back({Id(int(book.size()) + 1), category.Name, category.Division});
        for (const ProductRow& row : category.Products) {
            // The RefId is a 4 followed by the last three characters of the code, so SVC-100 gets
            // 4100.
            ProductDTO product{.ProductName = row.Name,
                               .ProductCode = row.Code,
                               .RefId = QString("4%1").arg(QString(row.Code).right(3)),
                               .Price = row.Price,
                               .Taxable = category.Taxable,
                               .Units = row.Units,
                               .Status = Status::Active,
                               .Minimum = row.Minimum,
                               .AltPrice = row.AltPrice,
                               .PriceRules = row.Rule,
                               .CategoryId = book.back().ServerId,
                               .DivisionId = category.Division};
            // Has to be counted up before the loop below, which writes productId into each
            // customer price.
            product.ServerId = ++productId;
            // Goes on after a match, since several customers can have terms for one product:
            // PMP-510 gets prices for customers 1, 3, 5 and 9.
            for (const auto& [customer, codes, discount] : Agreements()) {
                if (!QString(row.Code).startsWith(codes))
                    continue;
                const Decimal share = 1 - discount;
                // Price and alternative price are both cut and rounded to two places, while the
                // minimum is passed on as it stands. For customer 1, PMP-510 goes from 2950 to
                // 2596 and from 2600 to 2288, still with a minimum of 30. A missing alternative
                // price stays missing and does not become zero.
                product.CompanyPrices.Add(
                    {Id(++priceId), (row.Price * share).Round(2), row.Minimum,
                     row.AltPrice ? std::optional((*row.AltPrice * share).Round(2)) : std::nullopt, productId,
                     customer});
            }
            // Comes last because the product is moved from and must not be read afterwards.
            book.back().Products.Add(std::move(product));
        }
    }
    return book;
}

} // namespace Velq::Practice::Sample
