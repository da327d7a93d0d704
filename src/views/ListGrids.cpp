/*
 * Defines the column sets of the order and ticket grids, so that a caption, tag or width is set in
 * one place for the grids that use a set. Each call returns a fresh vector, which the caller may
 * extend. A column reads its cell either straight from a member of the row or through a function
 * that formats it.
 */
#include "views/ListGrids.h"

#include "views/StatusDisplay.h"

namespace Velq {
namespace {

using Order = JobOrderListItemModel;
using Ticket = FieldTicketListItemModel;

} // namespace

std::vector<OrderGrid::Column> OrderColumns()
{
    return {
        {{"Order #", "OrderNumber", 96}, &Order::OrderNumber},
        {{"Job date", "JobDate", 104}, [](const Order& order) { return Format::ShortDate(order.JobDate); }},
        {{.Header = "Customer", .Tag = "CompanyName", .Share = 5}, &Order::CompanyName},
        {{.Header = "Location", .Tag = "LocationName", .Share = 5}, &Order::LocationName},
        {{.Header = "Description", .Share = 5}, &Order::Description},
    };
}

std::vector<OrderGrid::Column> OrderColumnsWithStatus()
{
    // Starts from the plain set, so a change there also shows up here, and the status comes last.
    auto columns = OrderColumns();
    columns.push_back(
        {{.Header = "Status", .Width = 112}, [](const Order& order) { return StatusCell(order.Status); }});
    return columns;
}

std::vector<TicketGrid::Column> TicketColumns()
{
    // The shares 8, 7 and 7 add up to 22, so Customer weighs slightly more than Well and Job type.
    return {
        {{"Ticket #", "TicketNumber", 96}, &Ticket::TicketNumber},
        {{"Date", "TicketDate", 104}, [](const Ticket& ticket) { return Format::ShortDate(ticket.TicketDate); }},
        {{.Header = "Customer", .Tag = "CompanyName", .Share = 8}, &Ticket::CompanyName},
        {{.Header = "Well", .Tag = "WellName", .Share = 7}, &Ticket::WellName},
        {{.Header = "Job type", .Tag = "JobTypeJobName", .Share = 7}, &Ticket::JobTypeJobName},
        {{.Header = "Status", .Width = 160}, [](const Ticket& ticket) { return StatusCell(ticket.Status); }},
    };
}

} // namespace Velq
