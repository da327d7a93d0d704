#pragma once

#include "core/Ref.h"
#include "print/layout/Drawing.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>

// What a printed form is made of. An element holds only values, so it can be laid out for any paper, any number of
// times. All lengths are in 1/96 inch.

namespace Velq {

/// Any of the elements below. Copies share the element, which never changes.
class PrintElement
{
public:
    template <class Element>
        requires(!std::same_as<Element, PrintElement>)
    PrintElement(Element element)
        : _arrange([shared = New<const Element>(std::move(element))](QSizeF room) { return shared->Arrange(room); })
    {}

    /// Lays it out `width` wide. Only what stretches makes use of `height`.
    Drawing Arrange(double width, double height = 0) const { return _arrange({width, height}); }

private:
    std::function<Drawing(QSizeF)> _arrange;
};

/// Text, which is never cut off.
struct PrintText
{
    enum class Fit {
        Wrap,
        Shrink, ///< for a figure, which would be misread on two lines
    };

    QString Content;
    int FontSize = 14;
    QFont::Weight FontWeight = QFont::Normal;
    bool Italic = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QMarginsF Margin;
    Fit WhenTooWide = Fit::Wrap;
    /// For a heading: no page break comes between it and the line under it.
    bool KeepWithNext = false;
    QColor Foreground = Qt::black;

    Drawing Arrange(QSizeF room) const;
};

/// A picture, as large as its proportions allow in the middle of `Size`.
struct PrintImage
{
    QSizeF Size;
    double AspectRatio = 1;
    std::function<void(QPainter&, const QRectF&)> Paint;

    Drawing Arrange(QSizeF room) const;
};

/// An empty frame that fills its cell.
struct PrintBox
{
    QColor BorderBrush;
    double BorderThickness = 1;
    QMarginsF Margin;

    Drawing Arrange(QSizeF room) const;
};

/// Elements one under the other.
struct PrintStack
{
    std::vector<PrintElement> Children;

    Drawing Arrange(QSizeF room) const;
};

/// Elements in rows and columns, under a rule.
struct PrintGrid
{
    /// A column's width or a row's height: a fixed length, a share of the width to spare, or what the row holds.
    struct Length
    {
        double Fixed = 0;
        double Share = 0;

        bool IsAuto() const { return Fixed == 0 && Share == 0; }
    };

    struct Cell
    {
        int Row = 0;
        int Column = 0;
        PrintElement Content;
        int RowSpan = 1;
        int ColumnSpan = 1;
    };

    static constexpr Length Auto() { return {0, 0}; }
    static constexpr Length Star(double share = 1) { return {0, share}; }

    std::vector<Length> Columns;
    std::vector<Length> Rows;
    double TopBorder = 0;
    /// Without one, the border takes its room and draws nothing.
    std::optional<QColor> BorderBrush;
    std::vector<Cell> Cells;

    Drawing Arrange(QSizeF room) const;
};

} // namespace Velq
