#pragma once

#include "core/Text.h"
#include "ui/theme/Theme.h"

#include <QMetaType>

#include <optional>

namespace Velq {

/// What a grid shows in one cell. Made from plain text, or with Status.
struct Cell
{
    Cell() = default;
    Cell(QString text, Tone tone = Tone::Text, TextStyle style = TextStyle::Body)
        : Content(std::move(text)), Color(tone), Style(style)
    {}
    Cell(const Text& text) : Content(text.OrEmpty()) {}

    static Cell Status(QString word, Tone tone)
    {
        Cell cell(std::move(word), tone);
        cell.IsBadge = true;
        return cell;
    }

    QString Content;
    Tone Color = Tone::Text;
    TextStyle Style = TextStyle::Body;
    bool IsBadge = false;
};

struct DataGridColumn
{
    QString Header;
    /// The name of the property that the column sorts by, where that is not its header.
    QString Tag;
    /// In pixels. Columns without one share the room that is left, by their `Share`.
    int Width = 0;
    int Share = 1;
    Qt::Alignment Alignment = Qt::AlignLeft;
    /// Set on the one column that the rows are sorted by.
    std::optional<Qt::SortOrder> SortDirection;
};

} // namespace Velq

Q_DECLARE_METATYPE(Velq::Cell)
