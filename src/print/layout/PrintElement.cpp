/*
 * Lays out the elements of a printed page, turning each into a Drawing whose marks have their
 * final place within it. Arrange gets the room on offer: only a box takes its height from there,
 * while the others find their own. A grid arranges its cells twice, first by width alone to size
 * the rows, then in the room they end up with. Painting happens later, so the paint functions hold
 * copies of what they need or share its ownership.
 */
#include "print/layout/PrintElement.h"

#include "ui/theme/Theme.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <numeric>

namespace Velq {
namespace {

/// The typeface's own, but the same on every screen and printer.
constexpr double LineSpacing = 1.21;
/// Keeps a shrunk figure apart from the one in the next column.
constexpr double FigureGap = 4;

QFont FontOf(const PrintText& text)
{
    QFont font = Theme::Font();
    font.setPixelSize(text.FontSize);
    // Asked for by weight, this face would be made bolder still in a PDF, until its letters ran together.
    if (text.FontWeight == QFont::Black)
        font.setStyleName("Black");
    else
        font.setWeight(text.FontWeight);
    font.setItalic(text.Italic);
    // Shaping swaps in glyphs that stand for no character, such as a raised hyphen between digits. A PDF with those
    // could not be searched for its ticket number.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

Ref<QTextLayout> BreakIntoLines(const QString& paragraph, const PrintText& text, double width)
{
    QTextOption option;
    // Design metrics do not depend on the device, so lines break alike on screen and on paper.
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(text.WhenTooWide == PrintText::Fit::Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                                : QTextOption::NoWrap);
    auto layout = New<QTextLayout>(paragraph, FontOf(text));
    layout->setTextOption(option);
    // QTextLayout would otherwise drop most of its results at endLayout, but the lines are drawn
    // later.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

double Sum(const std::vector<double>& lengths, int first, int count)
{
    return std::accumulate(lengths.begin() + first, lengths.begin() + first + count, 0.0);
}

std::vector<double> ColumnWidths(const PrintGrid& grid, double width)
{
    // At a width of 700, with a fixed column of 100 and shares of 2 and 1, the shared columns get
    // 400 and 200. They get 0 when the fixed ones use up the width.
    double shares = 0;
    for (const PrintGrid::Length& column : grid.Columns) {
        width -= column.Fixed;
        shares += column.Share;
    }
    std::vector<double> widths;
    widths.reserve(grid.Columns.size());
    for (const PrintGrid::Length& column : grid.Columns)
        widths.push_back(column.Share > 0 ? std::max(width, 0.0) * column.Share / shares : column.Fixed);
    return widths;
}

std::vector<double> RowHeights(const PrintGrid& grid, const std::vector<double>& widths)
{
    std::vector<double> heights;
    heights.reserve(grid.Rows.size());
    for (const PrintGrid::Length& row : grid.Rows)
        heights.push_back(row.Fixed);

    // A cell over several rows adds only what the cells of those rows leave wanting.
    std::vector<PrintGrid::Cell> cells = grid.Cells;
    // Cells of a single row come first, so that larger spans see what those rows have already
    // gained.
    std::ranges::stable_sort(cells, {}, &PrintGrid::Cell::RowSpan);
    for (const PrintGrid::Cell& cell : cells) {
        const double wanting = cell.Content.Arrange(Sum(widths, cell.Column, cell.ColumnSpan)).Height -
                               Sum(heights, cell.Row, cell.RowSpan);
        const auto first = grid.Rows.begin() + cell.Row;
        // A cell 70 high over two auto rows of 20 and 30 wants 20 more, so each grows by 10. Fixed
        // rows never grow, and without an auto row the division is not reached.
        const auto growing = std::count_if(first, first + cell.RowSpan, std::mem_fn(&PrintGrid::Length::IsAuto));
        for (int row = cell.Row; wanting > 0 && row < cell.Row + cell.RowSpan; ++row) {
            if (grid.Rows[row].IsAuto())
                heights[row] += wanting / double(growing);
        }
    }
    return heights;
}

} // namespace

Drawing PrintText::Arrange(QSizeF room) const
{
    // The pair of carriage return and line feed is tried first, so that it counts as one break and
    // not two.
    static const QRegularExpression lineBreak("\r\n|[\r\n\f\v\\x{2029}]");
    // Margins wider than the room must not leave a width of zero or less.
    const double width = std::max(room.width() - Margin.left() - Margin.right(), double(FontSize));
    const double lineHeight = FontSize * LineSpacing;
    const double spareAtLeft = Alignment == Qt::AlignRight ? 1 : Alignment == Qt::AlignHCenter ? 0.5 : 0;

    Drawing drawing{.Height = Margin.top()};
    for (const QString& paragraph : Content.split(lineBreak)) {
        const Ref<QTextLayout> layout = BreakIntoLines(paragraph, *this, width);
        for (int index = 0; index < layout->lineCount(); ++index, drawing.Height += lineHeight) {
            const QTextLine line = layout->lineAt(index);
            const double natural = line.naturalTextWidth();
            // A blank line gets no mark but still adds its height, and the division below never
            // meets a zero.
            if (natural == 0)
                continue;
            // A figure 200 wide in a width of 104 is scaled by 100 / 200 = 0.5. The limit of 1
            // keeps short ones from being enlarged.
            const double scale = WhenTooWide == Fit::Shrink ? std::min((width - FigureGap) / natural, 1.0) : 1;
            const double baseline = (lineHeight - line.height()) / 2 + line.ascent();
            // A line kept with the next claims double height, so CutTop leaves it for the next
            // page unless another line fits beneath it.
            drawing.Marks.push_back({
                .Position = {Margin.left() + (width - natural * scale) * spareAtLeft, drawing.Height},
                .Height = KeepWithNext ? 2 * lineHeight : lineHeight,
                .Paint =
                    [layout, line, scale, baseline, color = Foreground](QPainter& painter) {
                        painter.setPen(color);
                        painter.translate(0, baseline);
                        painter.scale(scale, scale);
                        // Puts the baseline at the painter's origin, so that shrunk text still
                        // stands on the same line as its neighbours.
                        line.draw(&painter, {0, -line.ascent()});
                    },
            });
        }
    }
    drawing.Height += Margin.bottom();
    return drawing;
}

Drawing PrintImage::Arrange(QSizeF room) const
{
    // A ratio of 2 in a Size of 100 by 80 gives an area of 100 by 50, with 15 free above and
    // below.
    QRectF area({}, QSizeF(AspectRatio, 1).scaled(Size, Qt::KeepAspectRatio));
    area.moveCenter({room.width() / 2, Size.height() / 2});
    return {{{{}, Size.height(), [paint = Paint, area](QPainter& painter) { paint(painter, area); }}}, Size.height()};
}

Drawing PrintBox::Arrange(QSizeF room) const
{
    // A pen paints half its width on either side. Without a margin, a border of 2 in a room of 100
    // by 50 runs from 1 to 99 and from 1 to 49, and so ends exactly at the room's edge.
    const QRectF middleOfBorder = QRectF({}, room) - (Margin + BorderThickness / 2);
    const QPen pen(BorderBrush, BorderThickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const auto paint = [middleOfBorder, pen](QPainter& painter) {
        painter.setPen(pen);
        painter.drawRect(middleOfBorder);
    };
    return {{{{}, room.height(), paint}}, room.height()};
}

Drawing PrintStack::Arrange(QSizeF room) const
{
    Drawing drawing;
    for (const PrintElement& child : Children)
        drawing.Append(child.Arrange(room.width()));
    return drawing;
}

Drawing PrintGrid::Arrange(QSizeF room) const
{
    const std::vector<double> widths = ColumnWidths(*this, room.width());
    // Needs the widths first, because wrapped text gets higher as its column gets narrower.
    const std::vector<double> heights = RowHeights(*this, widths);

    // TopBorder takes its room even when there is no brush to paint it.
    Drawing drawing{.Height = TopBorder + Sum(heights, 0, int(heights.size()))};
    if (BorderBrush) {
        const QRectF rule(0, 0, room.width(), TopBorder);
        drawing.Marks.push_back(
            {{}, TopBorder, [rule, color = *BorderBrush](QPainter& painter) { painter.fillRect(rule, color); }});
    }
    for (const Cell& cell : Cells) {
        drawing.Place(
            cell.Content.Arrange(Sum(widths, cell.Column, cell.ColumnSpan), Sum(heights, cell.Row, cell.RowSpan)),
            {Sum(widths, 0, cell.Column), TopBorder + Sum(heights, 0, cell.Row)});
    }
    return drawing;
}

} // namespace Velq
