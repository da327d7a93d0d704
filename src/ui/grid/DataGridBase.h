#pragma once

#include "ui/grid/DataGridColumn.h"
#include "ui/grid/DataGridCommand.h"

#include <QTableView>

class QMenu;

namespace Velq {

/// What a DataGrid does whatever its rows are. It never sorts, edits or scrolls sideways by itself.
class DataGridBase : public QTableView
{
    Q_OBJECT

public:
    /// Roles under which the model gives a cell's Cell, and whether its row is highlighted.
    enum Role { CellRole = Qt::UserRole, HighlightRole };

    const std::vector<DataGridColumn>& Columns() const { return _columns; }
    void SetSortDirection(int column, std::optional<Qt::SortOrder> direction);

    /// The sentence that stands in for the rows while there are none.
    void SetEmptyText(const QString& text);
    /// For a grid on a scrolling page: it is as high as its rows, and leaves the scrolling to the page.
    void FitToRows();
    void AddCommand(Ref<DataGridCommand> command);
    /// An entry of the menu that a right click or the menu key opens.
    QAction* AddMenuItem(const char* name, const QString& label, const QString& icon);

    /// The row under the mouse, or -1.
    int HoveredRow() const { return _hoveredRow; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The selected row changed.
    void Edited();
    /// A double click on a row.
    void DoubleTapped();
    void KeyDown(int key);
    /// Comes before the menu opens. `row` is the one under the pointer, or -1.
    void RightTapped(int row);
    /// A click on the column's header.
    void Sorting(int column);

protected:
    explicit DataGridBase(std::vector<DataGridColumn> columns);

    void Attach(QAbstractItemModel* model);
    int SelectedRow() const;
    void SelectRow(int row);
    virtual std::any ItemAt(int row) const = 0;

    void updateGeometries() override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShareWidth();
    void RunCommand(CommandId id, const QModelIndex& index);

    std::vector<DataGridColumn> _columns;
    List<DataGridCommand> _commands;
    QString _emptyText;
    QMenu* _menu = nullptr;
    int _hoveredRow = -1;
    bool _fitsRows = false;
    bool _selecting = false;
};

} // namespace Velq
