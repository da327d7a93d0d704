#pragma once

#include "ui/Bindings.h"
#include "ui/grid/DataGrid.h"
#include "viewmodels/orders/OrderViewModel.h"

namespace Velq {

/// The cards that show a job order.
class OrderContent : public QWidget
{
public:
    OrderContent();

    /// The view model must have its order. With null, the cards keep what they show.
    void SetOrder(Ref<OrderViewModel> order) { _bind.SetSource(std::move(order)); }

private:
    QWidget* InfoPanel();
    QWidget* DatePanel();
    QWidget* DescriptionPanel();
    QWidget* JobTypesPanel();
    QWidget* AssignmentsPanel();
    QWidget* LineItemsPanel();

    /// A captioned text that follows the order.
    QWidget* Fact(const char* name, const QString& caption, const std::function<Text(const JobOrder&)>& read);
    /// One widget for each of the order's rows.
    template <class Row>
    QWidget* ListView(const char* name, Rows<Row> JobOrder::*rows, QWidget* (*itemTemplate)(const Ref<Row>&));
    template <class Row>
    QWidget* Grid(const char* name, const QString& title, const QString& emptyText,
                  const OrderViewModel::Collection<Row>& (OrderViewModel::*rows)() const,
                  std::vector<typename DataGrid<Row>::Column> columns);

    Bindings<OrderViewModel> _bind;
};

} // namespace Velq
