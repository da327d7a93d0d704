/*
 * Declares the painters of a grid's header and cells, with the cell measures. Each painter is a Qt
 * child of the grid it is given and reads that grid's state while painting.
 */
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace Velq {

class DataGridBase;

inline constexpr int GridRowHeight = 44;
// Taken off at both the left and the right of a cell.
inline constexpr int GridCellPadding = 8;

/// Paints a grid's column headers and their sort indicator.
class DataGridHeader final : public QHeaderView
{
public:
    explicit DataGridHeader(DataGridBase* grid);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& area, int section) const override;

private:
    const DataGridBase* _grid;
};

/// Paints a grid's cells.
class DataGridDelegate final : public QStyledItemDelegate
{
public:
    explicit DataGridDelegate(DataGridBase* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const DataGridBase* _grid;
};

} // namespace Velq
