/*
 * Paints named glyphs and the logo, and wraps painting functions as QIcons. Get and Application
 * return icons whose engine, PaintedIcon, calls back into Paint or PaintMark whenever Qt wants a
 * size, so no picture is stored here. The logo is drawn on a grid 64 units high and scaled to the
 * area's height.
 */
#include "ui/theme/Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace Velq::Icons {
namespace {

/// An icon that is painted afresh at whatever size is asked for.
class PaintedIcon final : public QIconEngine
{
public:
    using Painter = std::function<void(QPainter&, const QRect&, QIcon::Mode)>;

    // QIcon takes ownership of the engine, hence the release.
    static QIcon Make(Painter paint) { return QIcon(std::make_unique<PaintedIcon>(std::move(paint)).release()); }

    explicit PaintedIcon(Painter paint) : _paint(std::move(paint)) {}

    QIconEngine* clone() const override { return std::make_unique<PaintedIcon>(_paint).release(); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override
    {
        _paint(*painter, area, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined content, which would show around the glyph without this fill.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        _paint(painter, pixmap.rect(), mode);
        return pixmap;
    }

private:
    Painter _paint;
};

/// A V that holds a drop, on a 64 by 64 square. packaging/velq.svg is the same drawing.
void PaintMark(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // Both axes scale by the height, so the mark stays square at the left of a wider area; a
    // height of 32 gives a factor of 0.5.
    painter.scale(area.height() / 64, area.height() / 64);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(0x1673D6));
    painter.drawRoundedRect(QRectF(0, 0, 64, 64), 14, 14);

    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{9, 20}, {19, 20}, {32, 44}, {45, 20}, {55, 20}, {36, 54}, {28, 54}}));

    // Three curves from the tip at (32, 9): down the right side, round the bottom from 38.5 to
    // 25.5, and up the left side back to the tip.
    QPainterPath drop({32, 9});
    drop.cubicTo(34, 14, 38.5, 18, 38.5, 23);
    drop.cubicTo(38.5, 31.5, 25.5, 31.5, 25.5, 23);
    drop.cubicTo(25.5, 18, 30, 14, 32, 9);
    painter.fillPath(drop, QColor(0xFFC145));
    painter.restore();
}

} // namespace

void Paint(QPainter& painter, const QRectF& area, const QString& name, const QColor& color, int size)
{
    // The font turns an icon's name into its glyph as a ligature.
    QFont font("Material Icons");
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, name);
    painter.restore();
}

QIcon Get(const QString& name, Tone tone)
{
    return PaintedIcon::Make([name, tone](QPainter& painter, const QRect& area, QIcon::Mode mode) {
        // The height sets the glyph's pixel size, so an area 20 high gets a 20 pixel glyph. The
        // tone becomes a colour only here, at paint time; a colour captured in Get would outlast a
        // theme switch.
        Paint(painter, area, name, Theme::Color(mode == QIcon::Disabled ? Tone::Disabled : tone), area.height());
    });
}

void PaintLogo(QPainter& painter, const QRectF& area, const QColor& nameColor)
{
    PaintMark(painter, area);

    QFont font = Theme::Font(TextStyle::Title);
    // In grid units, not screen pixels: in an area 32 high the letters come out at 23.
    font.setPixelSize(46);
    QPainterPath name;
    // Starts 16 units to the right of the mark's edge at 64, with the baseline at 47.
    name.addText(80, 47, font, "Velq");
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    painter.scale(area.height() / 64, area.height() / 64);
    painter.fillPath(name, nameColor);
    painter.restore();
}

QIcon Application()
{
    return PaintedIcon::Make([](QPainter& painter, const QRect& area, QIcon::Mode) { PaintMark(painter, area); });
}

} // namespace Velq::Icons
