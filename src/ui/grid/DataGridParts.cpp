/*
 * Paints a grid's header sections and cells from its column descriptions and the model's roles.
 * Both painters pad their content alike and draw a one-pixel rule along the bottom of their
 * rectangle. Sort direction and hovered row are read from the grid at each paint, so a change
 * shows only once the area is repainted.
 */
#include "ui/grid/DataGridParts.h"

#include "ui/grid/DataGridBase.h"
#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QPainter>

namespace Velq {
namespace {

QRect ContentOf(const QRect& cell)
{
    // The bottom pixel row is left to the rule: a cell of 100 by 44 leaves 84 by 43 for content.
    return cell.adjusted(GridCellPadding, 0, -GridCellPadding, -1);
}

void PaintRule(QPainter& painter, const QRect& cell, const QColor& color)
{
    painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, color);
}

} // namespace

DataGridHeader::DataGridHeader(DataGridBase* grid) : QHeaderView(Qt::Horizontal, grid), _grid(grid)
{
    setSectionsClickable(true);
    setSectionResizeMode(Fixed);
    setMinimumSectionSize(0);
}

QSize DataGridHeader::sizeHint() const
{
    return {0, Theme::TouchTarget};
}

void DataGridHeader::paintSection(QPainter* painter, const QRect& area, int section) const
{
    const DataGridColumn& column = _grid->Columns().at(std::size_t(section));
    const QColor color = Theme::Color(column.SortDirection ? Tone::Accent : Tone::Muted);
    painter->fillRect(area, Theme::Color(Tone::Surface));
    PaintRule(*painter, area, Theme::Color(Tone::Outline));

    QRect text = ContentOf(area);
    if (column.SortDirection) {
        // The arrow stands beside the words, on their free side.
        constexpr int arrow = 18;
        // The words give way to the arrow, which may reach into the padding. In a section 100 wide
        // the text area is 84, so the words get at most 84 - 18 + 8 = 74.
        const int words = std::min(QFontMetrics(Theme::Font(TextStyle::Caption)).horizontalAdvance(column.Header) + 2,
                                   text.width() - arrow + GridCellPadding);
        const bool right = column.Alignment.testFlag(Qt::AlignRight);
        // QRect::right() is the last pixel inside, hence the + 1.
        text = QRect(right ? text.right() + 1 - words : text.left(), text.top(), words, text.height());
        Icons::Paint(*painter, QRect(right ? text.left() - arrow : text.right(), text.top(), arrow, text.height()),
                     column.SortDirection == Qt::AscendingOrder ? "arrow_upward" : "arrow_downward", color, 15);
    }
    Paint::Line(*painter, text, column.Header, color, TextStyle::Caption, column.Alignment);
}

DataGridDelegate::DataGridDelegate(DataGridBase* grid) : QStyledItemDelegate(grid), _grid(grid) {}

void DataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QColor ground =
        index.data(DataGridBase::HighlightRole).toBool() ? Theme::Soft(Tone::Accent) : Theme::Color(Tone::Surface);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Selection takes precedence over hover, and both tint the ground chosen above, so a
    // highlighted row still differs from a plain one.
    if (selected)
        ground = Theme::Mix(ground, Theme::Color(Tone::Accent), 0.16F);
    else if (index.row() == _grid->HoveredRow())
        ground = Theme::Mix(ground, Theme::Color(Tone::Text), 0.04F);
    painter->fillRect(option.rect, ground);
    PaintRule(*painter, option.rect, Theme::Color(Tone::Border));
    // Only the first column draws the bar, so it appears once per row.
    if (selected && index.column() == 0)
        painter->fillRect(QRect(option.rect.topLeft(), QSize(3, option.rect.height())), Theme::Color(Tone::Accent));

    // Without a Cell in the model this yields a default one, painted as empty text.
    const auto cell = index.data(DataGridBase::CellRole).value<Cell>();
    if (cell.IsBadge) {
        Paint::Badge(*painter, ContentOf(option.rect), cell.Content, cell.Color);
    } else {
        Paint::Line(*painter, ContentOf(option.rect), cell.Content, Theme::Color(cell.Color), cell.Style,
                    _grid->Columns().at(std::size_t(index.column())).Alignment);
    }
}

} // namespace Velq
