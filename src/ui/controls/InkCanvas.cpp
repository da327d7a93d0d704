/*
 * Turns mouse, pen and finger events into strokes, or into the removal of strokes. Whatever the
 * device, a contact runs through Begin, Extend and End, and one contact at a time is held in
 * _contact. Points are stored in units of the pad, so strokes do not depend on the size of the
 * widget. Finished strokes are painted once into a cached picture, which any change of the
 * container drops; the stroke in progress is painted over it.
 */
#include "ui/controls/InkCanvas.h"

#include "ui/theme/Paint.h"

#include <QPainter>
#include <QTabletEvent>

namespace Velq {
namespace {

// In units of the pad.
constexpr double EraserReach = 14;
// Shorter moves add no point, so a pen held still does not pile them up.
constexpr double LeastStep = 1.5;

} // namespace

InkCanvas::InkCanvas()
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::CrossCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // A null picture has no size, so the next paintEvent finds a mismatch and paints the strokes
    // anew.
    connect(_strokes.get(), &InkStrokeContainer::CollectionChanged, this, [this] {
        _finished = {};
        update();
    });
}

QSize InkCanvas::sizeHint() const
{
    return (InkPadSize * 0.6).toSize();
}

bool InkCanvas::event(QEvent* event)
{
    using Kind = Contact::Kind;
    // The release may never arrive at a disabled or hidden pad. Ending here keeps a pen stroke as
    // far as it got.
    if (_contact && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Hide))
        End(_contact->By);
    if (!isEnabled())
        return QWidget::event(event);

    // Null for events of other classes; only the mouse and tablet cases below use it, and theirs
    // always have it.
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a quick pair comes as a double click; without this case the second of
    // two dots would be lost.
    case QEvent::MouseButtonDblClick:
        if (pointer->button() == Qt::LeftButton)
            Begin({Kind::Mouse, _tool}, pointer->position(), InkPoint::UsualPressure);
        break;
    case QEvent::MouseMove:
        Extend(Kind::Mouse, pointer->position(), InkPoint::UsualPressure);
        break;
    case QEvent::MouseButtonRelease:
        if (pointer->button() == Qt::LeftButton)
            End(Kind::Mouse);
        break;
    case QEvent::TabletPress:
        // The hand usually comes down before the pen that it holds.
        if (_contact && _contact->By == Kind::Finger)
            _contact.reset();
        if (pointer->button() == Qt::LeftButton) {
            // A pen turned over erases for this contact only; _tool stays as the toolbar set it.
            const bool upsideDown = pointer->pointerType() == QPointingDevice::PointerType::Eraser;
            Begin({Kind::Pen, upsideDown ? Tool::Eraser : _tool}, pointer->position(), pointer->points()[0].pressure());
        }
        break;
    case QEvent::TabletMove:
        Extend(Kind::Pen, pointer->position(), pointer->points()[0].pressure());
        break;
    case QEvent::TabletRelease:
        if (pointer->button() == Qt::LeftButton)
            End(Kind::Pen);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        OnTouch(*static_cast<const QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
        // Ends like a lift: a stroke cut short is kept.
        End(Kind::Finger);
        break;
    default:
        return QWidget::event(event);
    }
    // Or Qt sends the pen's and the finger's events once more, as the mouse's.
    event->accept();
    return true;
}

void InkCanvas::OnTouch(const QTouchEvent& event)
{
    // A touch pad reports fingers too, but they do not lie on the canvas.
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    for (const QEventPoint& finger : event.points()) {
        // A second finger changes nothing: Begin turns it down while a contact lasts, and its id
        // is not the one held.
        if (finger.state() == QEventPoint::Pressed) {
            Begin({Contact::Kind::Finger, _tool, finger.id()}, finger.position(), InkPoint::UsualPressure);
        } else if (_contact && _contact->FingerId == finger.id()) {
            // A mouse or pen contact has FingerId 0, which a finger may have too, so Extend and
            // End check the kind as well.
            Extend(Contact::Kind::Finger, finger.position(), InkPoint::UsualPressure);
            if (finger.state() == QEventPoint::Released)
                End(Contact::Kind::Finger);
        }
    }
}

void InkCanvas::Begin(Contact contact, QPointF position, double pressure)
{
    // The same mouse or pen cannot come down twice: its release went elsewhere.
    if (contact.By != Contact::Kind::Finger)
        End(contact.By);
    if (_contact || !Pad().contains(position))
        return;
    _contact = std::move(contact);
    // The first point skips the test for the least step, so a mere tap leaves a stroke of one
    // point, or erases on the spot.
    Extend(_contact->By, position, pressure);
}

void InkCanvas::Extend(Contact::Kind by, QPointF position, double pressure)
{
    if (!_contact || _contact->By != by)
        return;
    // At a scale of 0.6, 30 pixels become 50 units. Dragging past the edge is held at the border.
    const QPointF place(std::clamp(position.x() / Scale(), 0.0, InkPadSize.width()),
                        std::clamp(position.y() / Scale(), 0.0, InkPadSize.height()));
    std::vector<InkPoint>& points = _contact->Path.Points;
    // Measured from the last point kept, so slow moves add up: 1 unit away is skipped, 2 units
    // away is kept.
    if (!points.empty() && QLineF(points.back().Position, place).length() < LeastStep)
        return;
    if (_contact->Holds == Tool::Eraser)
        EraseAlong(points.empty() ? place : points.back().Position, place);
    points.push_back({place, std::clamp(pressure, 0.0, 1.0)});
    update();
}

void InkCanvas::End(Contact::Kind by)
{
    if (!_contact || _contact->By != by)
        return;
    // An eraser's path is dropped, as its strokes went while it moved.
    if (_contact->Holds == Tool::Pen)
        _strokes->Add(std::move(_contact->Path));
    _contact.reset();
}

void InkCanvas::EraseAlong(QPointF from, QPointF to)
{
    // A quick hand moves further between two events than the eraser is wide.
    const QLineF way(from, to);
    // A move of 30 units gives 1 + int(30 / 14) = 3 steps of 10, so a step is always shorter than
    // the reach. A length of 0 gives one step, at the place itself.
    const int steps = 1 + int(way.length() / EraserReach);
    for (int step = 1; step <= steps; ++step) {
        const QPointF place = way.pointAt(double(step) / steps);
        // Backwards, so a removal does not shift the indices still to be visited.
        for (int index = _strokes->Count() - 1; index >= 0; --index) {
            if ((*_strokes)[index].PassesNear(place, EraserReach))
                _strokes->RemoveAt(index);
        }
    }
}

double InkCanvas::Scale() const
{
    // The smaller ratio fits the whole pad in without distorting it; the widget may have room left
    // over.
    return std::min(width() / InkPadSize.width(), height() / InkPadSize.height());
}

QPixmap InkCanvas::PaintFinishedStrokes() const
{
    QPixmap picture(size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(Scale(), Scale());
    for (const InkStroke& stroke : *_strokes)
        stroke.Paint(painter);
    return picture;
}

void InkCanvas::paintEvent(QPaintEvent*)
{
    // Also catches a resize and a move to a screen with another pixel ratio.
    if (_finished.size() != size() * devicePixelRatio())
        _finished = PaintFinishedStrokes();

    // Paper in both themes: what the customer sees is what is printed.
    QPainter painter(this);
    const QRectF pad = Pad();
    Paint::Box(painter, pad, Qt::white, Theme::Color(Tone::Outline));
    // Drawn before scaling, so the line stays 1 thick at any size; a pad 200 high has it at 156.
    painter.fillRect(QRectF(3 * Theme::Gap, qRound(pad.height() * 0.78), pad.width() - 6 * Theme::Gap, 1),
                     Qt::lightGray);
    painter.setClipRect(pad);
    // The picture is already at widget scale; only the live path below needs the painter scaled.
    painter.drawPixmap(0, 0, _finished);
    if (_contact && _contact->Holds == Tool::Pen) {
        painter.scale(Scale(), Scale());
        _contact->Path.Paint(painter);
    }
}

} // namespace Velq
