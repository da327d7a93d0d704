/*
 * Small display widgets that paint themselves with colours looked up from a Tone at each paint.
 * Setters store the new values and ask for a repaint. The text widgets build on QLabel for storage
 * and measuring, but replace its drawing.
 */
#include "ui/controls/Labels.h"

#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QPainter>

namespace Velq {

TextBlock::TextBlock(const QString& text, TextStyle style, Tone tone) : QLabel(text), _style(style), _tone(tone)
{
    // Otherwise QLabel would guess, and text that looks like markup would be measured as rich
    // text.
    setTextFormat(Qt::PlainText);
    // QLabel measures with this font, so its size hints fit what paintEvent draws.
    setFont(Theme::Font(style));
}

void TextBlock::SetTone(Tone tone)
{
    _tone = tone;
    update();
}

TextBlock* TextBlock::Wrapped()
{
    setWordWrap(true);
    return this;
}

TextBlock* TextBlock::Aligned(Qt::Alignment alignment)
{
    // AlignRight alone becomes right and vertically centred; AlignRight with AlignTop stays as
    // given.
    setAlignment(alignment.testAnyFlags(Qt::AlignVertical_Mask) ? alignment : alignment | Qt::AlignVCenter);
    return this;
}

QSize TextBlock::minimumSizeHint() const
{
    // Stored text can be of any length, and must never push the page wider than its window.
    const QSize natural = QLabel::minimumSizeHint();
    // Short text keeps its natural minimum; longer text may be squeezed to six gaps, and
    // paintEvent then takes the Paint::Line branch.
    return {std::min(natural.width(), 6 * Theme::Gap), natural.height()};
}

void TextBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = Theme::Color(isEnabled() ? _tone : Tone::Disabled);
    // One pixel of leeway: in a width of 100, text 101 wide is still drawn directly, unclipped,
    // and 102 goes to Paint::Line.
    if (wordWrap()) {
        painter.setPen(color);
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
    } else if (fontMetrics().horizontalAdvance(text()) <= contentsRect().width() + 1) {
        painter.setPen(color);
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextDontClip, text());
    } else {
        Paint::Line(painter, contentsRect(), text(), color, _style, alignment() & Qt::AlignHorizontal_Mask);
    }
}

Badge::Badge(const QString& text, Tone tone) : QLabel(text), _tone(tone)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Badge::Set(const QString& text, Tone tone)
{
    _tone = tone;
    setText(text);
    // setText does nothing for an equal text, so a change of tone alone needs this.
    update();
}

QSize Badge::sizeHint() const
{
    return Paint::BadgeSize(text());
}

void Badge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!text().isEmpty())
        Paint::Badge(painter, rect(), text(), _tone);
}

IconBlock::IconBlock(QString name, Tone tone, int size) : _name(std::move(name)), _tone(tone)
{
    setFixedSize(size, size);
}

void IconBlock::Set(QString name, Tone tone)
{
    _name = std::move(name);
    _tone = tone;
    update();
}

void IconBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Icons::Paint(painter, rect(), _name, Theme::Color(_tone), height());
}

Logo::Logo(int height, Tone nameTone) : _nameTone(nameTone)
{
    // Three times as wide as high: a height of 32 gives 96 by 32.
    setFixedSize(3 * height, height);
    setAccessibleName("Velq");
}

void Logo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Icons::PaintLogo(painter, rect(), Theme::Color(_nameTone));
}

} // namespace Velq
