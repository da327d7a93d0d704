/*
 * Grows the small sample company to a requested size by copying its records round and round and
 * giving each copy its own id and links. Sample orders and tickets are built first, against the
 * untouched sample reference. Products, customers and employees are multiplied next, and the
 * orders and tickets last, because they point into those enlarged lists. Links come from indexes
 * taken modulo the sizes, so they stay within the lists.
 */
#include "practice/data/Sample.h"

namespace Velq::Practice {
namespace {

// Leaves 400,000 ids for orders before they would run into the ticket ids.
constexpr int FirstOrderId = 100'001;
constexpr int FirstTicketId = 500'001;

/// The first round of copies keeps the sample's own text.
Text Numbered(const Text& text, int round, const char* separator = " ")
{
    return round == 0 ? text : Text(QString(text.OrEmpty() + separator + QString::number(round + 1)));
}

/// `count` copies that go round and round the models. `adjust(copy, index, round)` makes each its own.
template <class T, class Adjust>
std::vector<T> Copies(const std::vector<T>& models, int count, int firstId, Adjust adjust)
{
    std::vector<T> copies;
    copies.reserve(count);
    for (int index = 0; index < count; ++index) {
        // Index 7 over 3 models copies model 1 in round 2. The models must not be empty unless
        // `count` is 0, since the modulo would divide by zero.
        T& copy = copies.emplace_back(models[index % models.size()]);
        copy.ServerId = firstId + index;
        adjust(copy, index, index / int(models.size()));
    }
    return copies;
}

std::vector<ProductDTO> Products(const std::vector<ProductCategoryDTO>& book, const CompanySize& size)
{
    std::vector<ProductDTO> models;
    for (const ProductCategoryDTO& category : book)
        models.insert(models.end(), category.Products.begin(), category.Products.end());

    auto products = Copies(models, size.Products, 1, [](ProductDTO& product, int, int round) {
        product.ProductName = Numbered(product.ProductName, round, ", grade ");
        product.ProductCode = Numbered(product.ProductCode, round, "-");
        product.CompanyPrices = {};
    });
    for (int index = 0; index < size.CustomerPrices; ++index) {
        ProductDTO& product = products[index % size.Products];
        // Each full pass over the products moves on by one customer: with 100 products and 15
        // customers, product 1 gets customer 2 at index 0 and customer 3 at index 100.
        const int customer = (product.ServerId + index / size.Products) % size.Customers + 1;
        product.CompanyPrices.Add({Sample::Id(index + 1), (product.Price * 0.9_m).Round(2), product.Minimum,
                                   product.AltPrice, product.ServerId, customer});
    }
    return products;
}

} // namespace

CompanyData LargeCompany(const CompanySize& size, QDate today)
{
    CompanyData company{.Reference = Sample::Organisation()};
    DataLookupResponseModel& reference = company.Reference;
    reference.Products = Sample::PriceBook();
    // Has to follow the price book, because order rows look their products up by code, and to
    // precede the copying, which replaces the lists they read.
    std::vector<JobOrderDTO> sampleOrders = Sample::Orders(reference, today);
    std::erase_if(sampleOrders, [](const JobOrderDTO& order) { return order.Status != JobOrderStatus::Open; });
    const std::vector<FieldTicketDTO> sampleTickets = Sample::Tickets(reference, today);

    const std::vector<ProductDTO> products = Products(reference.Products.Items(), size);
    // The categories are emptied only after their products have served as models. A copy keeps its
    // CategoryId, so it goes back to its model's category.
    for (ProductCategoryDTO& category : reference.Products)
        category.Products.Edit().clear();
    for (const ProductDTO& product : products)
        ById(reference.Products, product.CategoryId).Products.Add(product);

    reference.Companies = Copies(reference.Companies.Items(), size.Customers, 1,
                                 [](CompanyDTO& copy, int, int round) { copy.Name = Numbered(copy.Name, round); });
    reference.Employees = Copies(reference.Employees.Items(), size.Employees, 1, [](EmployeeDTO& copy, int, int round) {
        copy.LastName = Numbered(copy.LastName, round);
        copy.FullName = Numbered(copy.FullName, round);
    });

    const auto billTo = [&](auto& record, int index) {
        const CompanyDTO& customer = reference.Companies[index % size.Customers];
        record.CompanyId = customer.ServerId;
        record.CompanyName = customer.Name;
    };

    company.Orders = Copies(sampleOrders, size.Orders, FirstOrderId, [&](JobOrderDTO& order, int index, int round) {
        order.OrderNumber = QString("JO-%1").arg(30001 + index);
        // Both dates move by the same number of days, so the job keeps its length.
        order.JobDate = order.JobDate.AddDays(round % 60);
        order.EndDate = order.EndDate.AddDays(round % 60);
        billTo(order, index);
    });

    company.Tickets =
        Copies(sampleTickets, size.Tickets, FirstTicketId, [&](FieldTicketDTO& ticket, int index, int round) {
            ticket.TicketNumber = QString("12-%1").arg(20001 + index);
            ticket.WellName = Numbered(ticket.WellName, round, "-");
            // Without orders the ticket has no link, and the modulo by zero is avoided.
            ticket.JobOrderId = size.Orders > 0 ? std::optional(FirstOrderId + index % size.Orders) : std::nullopt;
            billTo(ticket, index);

            // Copied out before the assignment replaces the list it sits in.
            const FieldTicketHoursDTO day = ticket.Hours[0];
            ticket.Hours = {day, {.Arrival = day.Arrival.AddDays(1), .Departure = day.Departure.AddDays(1)}};
            ticket.EndDate = ticket.TicketDate.AddDays(1);
            Sample::Staff(ticket, {index % size.Employees + 1, (index + 1) % size.Employees + 1});
            // Cuts or pads the list to two rows; 17 and 4 are the ids of the sample's light plant
            // and its category.
            ticket.Equipment.Edit().resize(2, {.Description = "Light plant", .CategoryId = 4, .EquipmentId = 17});
            ticket.LineItems.Edit().clear();
            // A RowsPerTicket of 12 gives two line items, and 10 or less gives none. Neighbouring
            // tickets start seven products apart.
            for (int line = 0; line < size.RowsPerTicket - 10; ++line)
                ticket.LineItems.Add(Sample::LineOf(products[(index * 7 + line) % size.Products], line + 1));
        });

    Sample::Number(company);
    return company;
}

} // namespace Velq::Practice
