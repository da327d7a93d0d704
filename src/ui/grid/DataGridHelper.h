#pragma once

#include "core/CollectionSort.h"
#include "ui/grid/DataGridBase.h"

namespace Velq::DataGridHelper {

/// Answers a click on a column's header: ascending at first, the other way at each further click. Moves the grid's sort
/// indicator and calls `sort` once.
void Sort(DataGridBase& dataGrid, int columnToSort,
          const std::function<void(const QString& propertyName, bool isAscending)>& sort);

/// The same, sorting the collection that the grid shows.
template <class Row>
void Sort(DataGridBase& dataGrid, int columnToSort, ObservableCollection<Ref<Row>>& rows)
{
    Sort(dataGrid, columnToSort,
         [&](const QString& propertyName, bool isAscending) { Sort(rows, propertyName, isAscending); });
}

} // namespace Velq::DataGridHelper
