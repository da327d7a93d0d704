/*
 * A table that selects whole rows and turns clicks and keys into signals and commands. Attach has
 * to come before use, because size, painting and selection all ask for the model. A user's choice
 * reaches Edited through the selection model, while SelectRow makes the same change without it. A
 * tap on a cell, a double click or Enter goes to RunCommand, which offers the row's item and the
 * column's header to the commands of that id.
 */
#include "ui/grid/DataGridBase.h"

#include "core/Task.h"
#include "ui/grid/DataGridParts.h"
#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolTip>

namespace Velq {

DataGridBase::DataGridBase(std::vector<DataGridColumn> columns) : _columns(std::move(columns))
{
    setHorizontalHeader(new DataGridHeader(this));
    setItemDelegate(new DataGridDelegate(this));
    // Rows of one fixed height are what keeps a grid of 20,000 as quick as one of 20.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(GridRowHeight);

    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->setAttribute(Qt::WA_Hover);

    // A click on a header sorts; it must not also select the whole column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGridBase::Sorting);
    // The second of two quick clicks arrives as a double click, and must sort as well.
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &DataGridBase::Sorting);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // -1 stands for the header, which is no row.
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this] { emit RightTapped(-1); });
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& index) { RunCommand(CommandId::CellTap, index); });
}

void DataGridBase::Attach(QAbstractItemModel* model)
{
    // Comes first, because setModel gives the view a new selection model, and a connection to an
    // earlier one would hear nothing.
    setModel(model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        viewport()->update();
        if (!_selecting)
            emit Edited();
    });
    // A reset would drop the selection without a word.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &QTableView::clearSelection);
    // sizeHint can depend on the number of rows, so the layout has to ask again when that changes.
    connect(model, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::rowsInserted, this, &QWidget::updateGeometry);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &QWidget::updateGeometry);
}

void DataGridBase::SetSortDirection(int column, std::optional<Qt::SortOrder> direction)
{
    // Only notes the direction and repaints the header; the rows keep their order.
    _columns.at(std::size_t(column)).SortDirection = direction;
    horizontalHeader()->viewport()->update();
}

void DataGridBase::SetEmptyText(const QString& text)
{
    _emptyText = text;
    viewport()->update();
}

void DataGridBase::FitToRows()
{
    _fitsRows = true;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DataGridBase::AddCommand(Ref<DataGridCommand> command)
{
    _commands.push_back(std::move(command));
}

QAction* DataGridBase::AddMenuItem(const char* name, const QString& label, const QString& icon)
{
    if (!_menu)
        _menu = new QMenu(this);
    QAction* item = _menu->addAction(Icons::Get(icon), label);
    item->setObjectName(name);
    return item;
}

QSize DataGridBase::sizeHint() const
{
    // A fitted grid without rows still gets the height of one, which leaves room for the empty
    // text.
    const int rows = _fitsRows ? std::max(model()->rowCount(), 1) : 2;
    return {30 * Theme::Gap, Theme::TouchTarget + rows * GridRowHeight};
}

QSize DataGridBase::minimumSizeHint() const
{
    return sizeHint();
}

int DataGridBase::SelectedRow() const
{
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

void DataGridBase::SelectRow(int row)
{
    // Holds Edited back until the method returns. For a negative row, clear() drops the current
    // index along with the selection.
    const QScopedValueRollback selecting(_selecting, true);
    if (row < 0)
        selectionModel()->clear();
    else if (row != SelectedRow())
        setCurrentIndex(model()->index(row, 0));
}

void DataGridBase::RunCommand(CommandId id, const QModelIndex& index)
{
    // Without a selected row the index is invalid, so Enter then does nothing.
    if (!index.isValid())
        return;
    const DataGridCellInfo cell{ItemAt(index.row()), _columns.at(std::size_t(index.column())).Header};
    // An edit command gets the cell inside an EditContext, any other the bare cell.
    const std::any parameter = id == CommandId::BeginEdit ? std::any(EditContext{cell}) : std::any(cell);
    for (const auto& command : _commands) {
        if (command->Id == id && command->CanExecute(parameter))
            Guarded([&] { command->Execute(parameter); });
    }
}

void DataGridBase::ShareWidth()
{
    int spare = viewport()->width();
    int shares = 0;
    for (const DataGridColumn& column : _columns) {
        spare -= column.Width;
        shares += column.Width == 0 ? column.Share : 0;
    }
    // A column of width 0 takes its part of what is left and leaves the rest to those after it, so
    // that rounding loses no pixel. With 500 spare and shares 1 and 3, the first gets 500 * 1 / 4
    // = 125 and the second 375 * 3 / 3 = 375. The minimum of TouchTarget can push the sum past the
    // viewport.
    for (int index = 0; const DataGridColumn& column : _columns) {
        int width = column.Width;
        if (width == 0) {
            width = std::max(spare * column.Share / shares, Theme::TouchTarget);
            spare -= width;
            shares -= column.Share;
        }
        setColumnWidth(index++, width);
    }
}

void DataGridBase::updateGeometries()
{
    QTableView::updateGeometries();
    ShareWidth();
}

void DataGridBase::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Qt would select the neighbour, and the next command would act on a row that nobody chose.
    if (currentIndex().row() >= first && currentIndex().row() <= last)
        selectionModel()->clear();
    QTableView::rowsAboutToBeRemoved(parent, first, last);
}

void DataGridBase::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A grid fitted to its rows leaves scrolling to the page around it, which has to follow the
    // keyboard. With a mouse button down the page stays put, or the row would slip from under the
    // pointer.
    if (!_fitsRows || !current.isValid() || !hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange) ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* page = qobject_cast<QScrollArea*>(outer))
            page->ensureVisible(0, viewport()->mapTo(page->widget(), visualRect(current).center()).y());
    }
}

bool DataGridBase::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave) {
        const int row = rowAt(int(static_cast<QHoverEvent*>(event)->position().y()));
        if (std::exchange(_hoveredRow, row) != row)
            viewport()->update();
    }
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);

    // Shows what an ellipsis hides. A tool tip guesses at markup, so the text is turned into markup that says it.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data().toString();
    // The text is cut when it is wider than the cell less the padding on both sides. Away from the
    // cells it is empty, and an empty tip hides the one on show.
    const bool cut = fontMetrics().horizontalAdvance(text) > visualRect(index).width() - 2 * GridCellPadding;
    QToolTip::showText(help->globalPos(), cut && !text.isEmpty() ? "<p>" + text.toHtmlEscaped() + "</p>" : "", this);
    return true;
}

void DataGridBase::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    if (model()->rowCount() == 0) {
        painter.setPen(Theme::Color(Tone::Muted));
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, _emptyText);
    }
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const int row = SelectedRow();
        Paint::FocusRing(painter, row < 0 ? viewport()->rect()
                                          : QRect(0, rowViewportPosition(row), viewport()->width(), GridRowHeight));
    }
}

void DataGridBase::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Gives the arrow keys a row to start from. In an empty grid the index is invalid and nothing
    // is selected.
    if (byKeyboard && SelectedRow() < 0)
        setCurrentIndex(model()->index(0, 0));
}

void DataGridBase::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int row = SelectedRow();
    // An ignored key goes on to the parent, which lets the focus leave at the edges. In an empty
    // grid both row and rowCount() - 1 are -1, so Up and Down lead out.
    const bool leadsOut = key == Qt::Key_Left || key == Qt::Key_Right || (key == Qt::Key_Up && row <= 0) ||
                          (key == Qt::Key_Down && row == model()->rowCount() - 1);
    if (leadsOut)
        event->ignore();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        RunCommand(CommandId::BeginEdit, model()->index(row, 0));
    else if (key == Qt::Key_Down || key == Qt::Key_Up)
        setCurrentIndex(model()->index(key == Qt::Key_Down ? row + 1 : row - 1, 0));
    else if (key != Qt::Key_Space)
        QTableView::keyPressEvent(event);
    // The keypad's Enter is the same key to whoever listens.
    emit KeyDown(key == Qt::Key_Enter ? Qt::Key_Return : key);
}

void DataGridBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    // Comes before the command, so that it finds the clicked row selected.
    setCurrentIndex(index);
    RunCommand(CommandId::BeginEdit, index);
    emit DoubleTapped();
}

void DataGridBase::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint place = event->globalPos();
    // Goes out before the menu opens, so that a listener can still select the row; it carries -1
    // beside the rows. The menu key emits nothing and opens the menu at the selected row.
    if (event->reason() == QContextMenuEvent::Mouse)
        emit RightTapped(indexAt(viewport()->mapFromGlobal(place)).row());
    else
        place = viewport()->mapToGlobal(visualRect(model()->index(SelectedRow(), 0)).center());
    if (_menu)
        _menu->popup(place);
}

} // namespace Velq
