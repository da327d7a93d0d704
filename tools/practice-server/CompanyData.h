#pragma once

#include "sync/protocol/Messages.h"

#include <vector>

namespace Velq::Practice {

/// What a company's server holds before any device has spoken to it.
struct CompanyData
{
    DataLookupResponseModel Reference;
    std::vector<JobOrderDTO> Orders;
    std::vector<FieldTicketDTO> Tickets;
};

/// An invented wireline firm in the Permian Basin, with something for every screen. The same every time, but for its
/// dates, which lie around `today`. No ticket is Pending: only a device holds those, and it would send them right back.
CompanyData SampleCompany(QDate today = QDate::currentDate());

struct CompanySize
{
    int Products = 20'000;
    int CustomerPrices = 60'000;
    int Customers = 5'000;
    int Employees = 2'000;
    int Orders = 2'000;
    int Tickets = 5'000;
    /// Ten are crew, hours, shifts and equipment; the rest are line items.
    int RowsPerTicket = 20;
};

/// The sample company blown up to exactly this size, the same every time. Needs a product, a customer and an employee.
CompanyData LargeCompany(const CompanySize& size = {}, QDate today = QDate::currentDate());

} // namespace Velq::Practice
