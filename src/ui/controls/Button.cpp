/*
 * Sizes and paints a push button by kind, state and label position, and leaves clicking, checking
 * and focus to QPushButton. The setters store what sizeHint, CurrentColors and paintEvent read,
 * and ask for a new layout or repaint. A mouse press passes through event, which commits the
 * focused editor before the base class acts on it. Painting takes its colours from CurrentColors,
 * then places icon and label by the label position.
 */
#include "ui/controls/Button.h"

#include "ui/controls/Editor.h"
#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QKeyEvent>
#include <QPainter>

namespace Velq {
namespace {

constexpr int Padding = 12;

} // namespace

Button::Button(const QString& label, QString icon, ButtonKind kind) : _icon(std::move(icon))
{
    // Brings a repaint when the pointer enters or leaves, which the hover shade in CurrentColors
    // depends on.
    setAttribute(Qt::WA_Hover);
    setFont(Theme::Font(TextStyle::Strong));
    SetLabel(label);
    SetKind(kind);
}

void Button::SetLabel(const QString& label)
{
    _label = label;
    // Qt gets "R&&D" for "R&D", while _label keeps the plain text for measuring and painting.
    setText(WithoutMnemonic(label));
    setAccessibleName(label);
}

void Button::SetKind(ButtonKind kind)
{
    _kind = kind;
    // A rail entry may be stretched to the width of the rail; the other kinds keep the width of
    // their size hint.
    setSizePolicy(kind == ButtonKind::Rail ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    update();
}

Button* Button::SetLabelPosition(LabelPosition position)
{
    _labelPosition = position;
    setToolTip(position == LabelPosition::Collapsed ? _label : QString());
    updateGeometry();
    return this;
}

QSize Button::sizeHint() const
{
    // Measured in the Strong font set by the constructor, so a rail entry that turns from Body to
    // Strong when checked needs no new size. A label 60 wide on the right, without an icon, asks
    // for 62 + 24 plus two gaps.
    const int label = fontMetrics().horizontalAdvance(_label) + 2;
    const int height = Theme::TouchTarget + (_kind == ButtonKind::Rail ? 4 : 0);
    switch (_labelPosition) {
    case LabelPosition::Collapsed:
        return {height, height};
    case LabelPosition::Bottom:
        return {label + 2 * Padding, height + 2 * Theme::Gap};
    case LabelPosition::Right:
        break;
    }
    return {label + 2 * Padding + (_icon.isEmpty() ? 2 * Theme::Gap : Icons::Size + Theme::Gap), height};
}

bool Button::event(QEvent* event)
{
    // This cannot wait for mousePressEvent, which a disabled button does not get. If the commit
    // enables the button, the base class below already handles this same press as a normal one.
    if (event->type() == QEvent::MouseButtonPress)
        CommitFocusedEditor(this);
    // A double click is one command, also when its first half has brought another page. Only Back is worth repeating.
    if (event->type() == QEvent::MouseButtonDblClick && _kind != ButtonKind::Rail)
        return true;
    return QPushButton::event(event);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding the key down clicks once; the repeats are swallowed.
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The window moves the focus in the arrow's direction; Qt would follow the tab order.
        event->ignore();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

Button::Colors Button::CurrentColors() const
{
    const auto color = &Theme::Color;
    // The first state that applies wins: a checked button under the pointer gets 0.14, not 0.08,
    // and a disabled one shows no reaction.
    const float pressure = !isEnabled() ? 0 : isDown() ? 0.18F : isChecked() ? 0.14F : underMouse() ? 0.08F : 0;
    const auto wash = [&](Tone base, Tone over) { return Theme::Mix(color(base), color(over), pressure); };

    // Rail comes before the general cases, so its disabled and checked entries keep the rail's own
    // colours.
    if (_kind == ButtonKind::Rail) {
        const QColor content = Theme::Mix(color(Tone::Rail), color(Tone::OnRail), isEnabled() ? 1 : 0.35F);
        return {wash(Tone::Rail, Tone::OnRail), {}, content};
    }
    if (!isEnabled())
        return {{}, _kind == ButtonKind::Subtle ? QColor() : color(Tone::Border), color(Tone::Disabled)};
    // Checked comes before the kinds, so a checked Primary button looks like a checked Normal one.
    if (isChecked())
        return {Theme::Soft(Tone::Accent), color(Tone::Accent), color(Tone::Accent)};
    if (_kind == ButtonKind::Primary)
        return {wash(Tone::Accent, Tone::Text), {}, color(Tone::OnAccent)};
    if (_kind == ButtonKind::Subtle) {
        QColor veil = color(Tone::Text);
        // The veil is the text colour at the strength of the pressure: fully transparent at rest,
        // so the ground behind shows.
        veil.setAlphaF(pressure);
        return {veil, {}, color(Tone::Text)};
    }
    const Tone content = _kind == ButtonKind::Danger ? Tone::Danger : Tone::Text;
    return {wash(Tone::Surface, content), Theme::Mix(color(Tone::Border), color(Tone::Outline), 0.4F), color(content)};
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Colors colors = CurrentColors();
    const bool onRail = _kind == ButtonKind::Rail;
    Paint::Box(painter, rect(), colors.Fill, colors.Edge);
    // The mark of the current entry, 10 short of either end: 28 high in an entry of 48.
    if (onRail && isChecked())
        Paint::Box(painter, QRectF(0, 10, 3, height() - 20), colors.Content, {}, 0, 1.5);
    // Qt sets this attribute on the window when the focus moves by keyboard, so a mouse click
    // alone brings no ring.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // An accent ring would be lost on the accent fill, so here it is drawn inside the edge in
        // the contrasting tone.
        if (_kind == ButtonKind::Primary)
            Paint::FocusRing(painter, rect().adjusted(2, 2, -2, -2), Tone::OnAccent);
        else
            Paint::FocusRing(painter, rect(), onRail ? Tone::OnRail : Tone::Accent);
    }

    QRect icon = rect();
    QRect label = rect();
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (_labelPosition == LabelPosition::Bottom) {
        icon.setBottom(height() / 2 + Theme::Gap);
        label.setTop(height() / 2);
    } else if (_labelPosition == LabelPosition::Right && !_icon.isEmpty()) {
        const int gap = onRail ? Padding : Theme::Gap - 2;
        // Room beyond the size hint is split evenly: 200 wide with a hint of 140 puts the icon at
        // 30 + 12. On the rail it stays 0, so that the icons line up whatever the length of their
        // labels.
        const int spare = onRail ? 0 : (width() - sizeHint().width()) / 2;
        icon = QRect(spare + Padding, 0, Icons::Size, height());
        label.setLeft(icon.right() + 1 + gap);
        alignment = Qt::AlignLeft;
    }
    Icons::Paint(painter, icon, _icon, colors.Content);
    if (_labelPosition != LabelPosition::Collapsed) {
        const TextStyle style = onRail && !isChecked() ? TextStyle::Body : TextStyle::Strong;
        Paint::Line(painter, label, _label, colors.Content, style, alignment);
    }
}

} // namespace Velq
