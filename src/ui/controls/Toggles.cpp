/*
 * Check boxes, a switch painted by hand and radio buttons that share one way of reporting: Edited
 * follows Qt's clicked, so a user's change is announced and a SetValue from code is not.
 */
#include "ui/controls/Toggles.h"

#include "ui/Focus.h"
#include "ui/controls/Button.h"
#include "ui/theme/Paint.h"

#include <QKeyEvent>
#include <QPainter>

namespace Velq {
namespace {

constexpr QSize Track(44, 24);
constexpr int LabelStart = Track.width() + 2 * Theme::Gap;

} // namespace

CheckBox::CheckBox(const QString& label)
{
    SetLabel(label);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QCheckBox::clicked, this, &CheckBox::Edited);
}

void CheckBox::SetLabel(const QString& label)
{
    setText(WithoutMnemonic(label));
    setAccessibleName(label);
}

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    // An ignored key goes on to the parent widget, so direction keys are not used up here.
    if (Focus::DirectionOf(event->key()))
        event->ignore();
    else
        QCheckBox::keyPressEvent(event);
}

QSize ToggleSwitch::sizeHint() const
{
    return {LabelStart + fontMetrics().horizontalAdvance(text()) + Theme::Gap, Theme::TouchTarget};
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const auto color = [this](Tone tone) { return Theme::Color(isEnabled() ? tone : Tone::Disabled); };
    const QRect track(QPoint(4, (height() - Track.height()) / 2), Track);
    // The 16-pixel knob keeps 4 pixels from the end of the track: on a track from 4 to 47 it
    // starts at 8 when off and at 28 when on.
    const QRect knob(isChecked() ? track.right() - 19 : track.left() + 4, track.top() + 4, 16, 16);

    QPainter painter(this);
    Paint::Box(painter, track, isChecked() ? color(Tone::Accent) : QColor(),
               isChecked() ? QColor() : color(Tone::Outline), 1.5, 12);
    Paint::Box(painter, knob, isChecked() ? Theme::Color(Tone::OnAccent) : color(Tone::Muted), {}, 0, 8);
    // A Qt button writes a literal ampersand as two; as the label is drawn by hand, the pair
    // becomes one here.
    Paint::Line(painter, rect().adjusted(LabelStart, 0, 0, 0), text().replace("&&", "&"), color(Tone::Text));
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        Paint::FocusRing(painter, rect());
}

RadioButton::RadioButton(const QString& label) : QRadioButton(WithoutMnemonic(label))
{
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QRadioButton::clicked, this, &RadioButton::Edited);
}

void RadioButton::SetValue(bool value)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is lifted
    // for false. For true it stays on, and the siblings are unchecked.
    setAutoExclusive(value);
    setChecked(value);
    setAutoExclusive(true);
}

} // namespace Velq
