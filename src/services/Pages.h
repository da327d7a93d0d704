#pragma once

#include "core/PageId.h"

/// Every screen, and the parameter it takes. app/PageRegistration.cpp says which class stands behind each.
namespace Velq::Pages {

inline constexpr PageId Login{"Velq_UWP.Views.LoginPage"};
inline constexpr PageId Loading{"Velq_UWP.Views.LoadingPage"};
inline constexpr PageId Dashboard{"Velq_UWP.Views.DashboardPage"};
inline constexpr PageId OrderList{"Velq_UWP.Views.OrderListPage"};
inline constexpr PageId TicketList{"Velq_UWP.Views.TicketListPage"};
inline constexpr PageId Pricebook{"Velq_UWP.Views.PricebookPage"};
inline constexpr PageId Settings{"Velq_UWP.Views.SettingsPage"};

/// The order's LocalId.
inline constexpr PageId OrderDetail{"Velq_UWP.Views.OrderDetailPage"};
/// A ticket's LocalId; or an order's, for a new ticket from that order; or nothing, for a blank ticket.
inline constexpr PageId TicketDetail{"Velq_UWP.Views.TicketDetailPage"};

// The ticket's LocalId.
inline constexpr PageId Kpi{"Velq_UWP.Views.KpiPage"};
inline constexpr PageId TicketSubmit{"Velq_UWP.Views.TicketSubmitPage"};

/// The Ref<FieldTicket>.
inline constexpr PageId TicketSign{"Velq_UWP.Views.TicketSignPage"};

// The Ref of the row.
inline constexpr PageId TicketLineItem{"Velq_UWP.Views.TicketLineItemPage"};
inline constexpr PageId TicketEmployee{"Velq_UWP.Views.TicketEmployeePage"};
inline constexpr PageId TicketEquipment{"Velq_UWP.Views.TicketEquipmentPage"};
inline constexpr PageId TicketHours{"Velq_UWP.Views.TicketHoursPage"};

} // namespace Velq::Pages
