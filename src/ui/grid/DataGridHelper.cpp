/*
 * Turns a header click into the next sort direction, marks that column alone, then calls the given
 * sort.
 */
#include "ui/grid/DataGridHelper.h"

namespace Velq::DataGridHelper {

void Sort(DataGridBase& dataGrid, int columnToSort, const std::function<void(const QString&, bool)>& sort)
{
    const DataGridColumn column = dataGrid.Columns().at(std::size_t(columnToSort));
    // An unsorted column holds no value, which also differs from ascending, so it starts
    // ascending.
    const bool isAscending = column.SortDirection != Qt::AscendingOrder;

    for (int other = 0; other < int(dataGrid.Columns().size()); ++other)
        dataGrid.SetSortDirection(other, std::nullopt);
    dataGrid.SetSortDirection(columnToSort, isAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    sort(column.Tag.isEmpty() ? column.Header : column.Tag, isAscending);
}

} // namespace Velq::DataGridHelper
