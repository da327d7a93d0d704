/*
 * Progress drawn by hand, as a bar that fills or as a bar or ring that keeps moving. A maximum of
 * 0 marks the moving kind: its animation runs from show to hide, and its steps repaint the widget
 * at the place that Phase gives.
 */
#include "ui/controls/Progress.h"

#include "ui/theme/Paint.h"

#include <QPainter>

namespace Velq {

ProgressBar::ProgressBar(Mode mode)
{
    setRange(0, mode == Mode::Percent ? 100 : 0);
    setValue(0);
    setFixedHeight(mode == Mode::Percent ? 8 : 4);
    setAccessibleName("Progress");

    _cycle.setStartValue(0.0);
    _cycle.setEndValue(1.0);
    _cycle.setDuration(1100);
    _cycle.setLoopCount(-1);
    connect(&_cycle, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressBar::showEvent(QShowEvent*)
{
    if (maximum() == 0)
        _cycle.start();
}

void ProgressBar::hideEvent(QHideEvent*)
{
    _cycle.stop();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF track = rect();
    // The moving piece is 0.3 of the width. Its left edge runs from -0.3 at phase 0 to 1 at phase
    // 1, so it slides in from beyond one end and out at the other.
    const QRectF done = maximum() == 0 ? QRectF((Phase() * 1.3 - 0.3) * width(), 0, 0.3 * width(), height())
                                       : QRectF(0, 0, width() * value() / 100.0, height());
    Paint::Box(painter, track, Theme::Color(Tone::Border), {}, 0, height() / 2.0);
    Paint::Box(painter, done & track, Theme::Color(Tone::Accent), {}, 0, height() / 2.0);
}

ProgressRing::ProgressRing(int size) : ProgressBar(Mode::Indeterminate)
{
    setFixedSize(size, size);
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    const qreal thickness = std::max(2.0, width() / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::Color(Tone::Border), thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Theme::Color(Tone::Accent), thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, and a negative start angle moves clockwise.
    painter.drawArc(ring, int(-Phase() * 360 * 16), 110 * 16);
}

} // namespace Velq
