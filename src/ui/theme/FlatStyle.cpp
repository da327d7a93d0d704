/*
 * Replaces Fusion's sizes, part positions and painting for fields, buttons, indicators and scroll
 * bars, and leaves the rest to Fusion. Sizes and positions rest on the same two constants:
 * sizeFromContents reserves the room that subControlRect later hands out, and drawComplexControl
 * paints its icons in those rectangles. Colours are read from Theme at each paint, so nothing here
 * has to be told of a theme change.
 */
#include "ui/theme/FlatStyle.h"

#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOption>

namespace Velq {
namespace {

constexpr int TextInset = 10;
// Width of one arrow square. Changing it moves the reserved width, the edit field and the icon
// together.
constexpr int ArrowWidth = 32;

bool Has(const QStyleOption* option, QStyle::StateFlag flag)
{
    return option->state.testFlag(flag);
}

// A disabled control gets Tone::Disabled whatever tone was asked for.
QColor ColorFor(const QStyleOption* option, Tone tone)
{
    return Theme::Color(Has(option, QStyle::State_Enabled) ? tone : Tone::Disabled);
}

void PaintField(const QStyleOption* option, QPainter& painter)
{
    const bool enabled = Has(option, QStyle::State_Enabled);
    Paint::Box(painter, option->rect, Theme::Color(enabled ? Tone::Surface : Tone::Ground),
               Theme::Color(enabled ? Tone::Outline : Tone::Border));
    // Painted after the box, so that the ring covers its edge.
    if (Has(option, QStyle::State_HasFocus))
        Paint::FocusRing(painter, option->rect);
}

void PaintIndicator(const QStyleOption* option, QPainter& painter, bool round)
{
    // Half the height makes a circle: the 22 pixel indicator gets a radius of 11.
    const qreal radius = round ? option->rect.height() / 2.0 : 4;
    if (!Has(option, QStyle::State_On)) {
        Paint::Box(painter, option->rect, Theme::Color(Tone::Surface), ColorFor(option, Tone::Outline), 1.5, radius);
        return;
    }
    // Without an edge Box takes no inset, so the accent fills the whole rectangle.
    Paint::Box(painter, option->rect, ColorFor(option, Tone::Accent), {}, 0, radius);
    Icons::Paint(painter, option->rect, round ? "circle" : "check", Theme::Color(Tone::OnAccent), round ? 12 : 18);
}

/// The `index`th square from the right-hand end of a box.
QRect ArrowRect(const QRect& box, int index)
{
    // In a box 200 wide that starts at 0, right() is 199: index 0 covers 165 to 196 and index 1
    // covers 133 to 164, with a small gap left for the edge.
    return {box.right() - 2 - ArrowWidth * (index + 1), box.top(), ArrowWidth, box.height()};
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A scroll bar is only its handle, so what lies behind it must be painted too.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 22;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return Theme::Gap;
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
        return Icons::Size;
    case PM_ScrollBarSliderMin:
        // However long the content, the handle stays large enough to grab.
        return Theme::TouchTarget;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup: // A menu-like list measures every entry before it opens.
    case SH_EtchDisabledText:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_DialogButtonBox_ButtonsHaveIcons:
        // Zero switches each of these off: a combo box opens a plain list, disabled text has no
        // etched shadow, one click does not activate an item, and dialog buttons show no icons.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Raises the height to the touch target and leaves a taller size as it is.
    const auto roomy = [&](int width) { return QSize(width, std::max(size.height(), Theme::TouchTarget)); };
    switch (type) {
    case CT_ComboBox:
        // Built from the bare contents, not from Fusion's size, because subControlRect places the
        // parts itself. Contents 100 wide give 142 plus Theme::Gap.
        return roomy(contents.width() + TextInset + ArrowWidth + Theme::Gap);
    case CT_SpinBox:
        // Two squares here, so contents 100 wide give 174 plus Theme::Gap.
        return roomy(contents.width() + TextInset + 2 * ArrowWidth + Theme::Gap);
    case CT_MenuItem:
        // At touch height a separator would take up as much room as an entry.
        if (static_cast<const QStyleOptionMenuItem*>(option)->menuItemType == QStyleOptionMenuItem::Separator)
            return size;
        [[fallthrough]];
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_LineEdit:
    case CT_PushButton:
        return roomy(size.width() + Theme::Gap);
    default:
        return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_LineEditContents:
        // A line edit without a frame sits inside another control whose edit field is inset
        // already; a second inset would push its text further in.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return option->rect.adjusted(TextInset, 0, -TextInset, 0);
        break;
    case SE_CheckBoxClickRect:
    case SE_RadioButtonClickRect:
        // The whole widget takes the click, not just the indicator and its label.
        return option->rect;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    const QRect box = option->rect;
    // Qt asks for these rectangles when it tests a mouse press as well as when it paints, so a
    // square that is moved here is also pressed there.
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return ArrowRect(box, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return box.adjusted(TextInset, 2, -ArrowWidth - 2, -2);
    // The steps lie side by side, up at the far right and down to its left, each as wide as a
    // combo box arrow.
    if (control == CC_SpinBox && (part == SC_SpinBoxUp || part == SC_SpinBoxDown))
        return ArrowRect(box, part == SC_SpinBoxUp ? 0 : 1);
    if (control == CC_SpinBox && part == SC_SpinBoxEditField)
        return box.adjusted(TextInset, 2, -2 * ArrowWidth - 2, -2);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_PanelLineEdit:
        // Without a frame it lies inside a date or number box, which paints the field.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            PaintField(option, *painter);
        // Also reached without a frame, which keeps Fusion from drawing a second panel inside the
        // outer field.
        return;
    case PE_PanelButtonCommand:
        PaintField(option, *painter);
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        PaintIndicator(option, *painter, element == PE_IndicatorRadioButton);
        return;
    case PE_FrameFocusRect:
        // Only buttons get the ring here, and only once the keyboard has moved the focus. It
        // follows the widget's edge, not the smaller rectangle in `option`.
        if (qobject_cast<const QAbstractButton*>(widget) && Has(option, State_KeyboardFocusChange))
            Paint::FocusRing(*painter, widget->rect());
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // A multi-line text box gets its frame from here and so looks like the other fields; other
    // shaped frames stay with Fusion.
    if (element == CE_ShapedFrame && qobject_cast<const QPlainTextEdit*>(widget))
        PaintField(option, *painter);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto icon = [&](SubControl part, const char* name) {
        Icons::Paint(*painter, subControlRect(control, option, part, widget), name, ColorFor(option, Tone::Muted));
    };
    switch (control) {
    case CC_ComboBox:
        PaintField(option, *painter);
        // Qt draws a date box that has a calendar popup as a combo box, so only the widget's type
        // tells the two apart.
        icon(SC_ComboBoxArrow, qobject_cast<const QDateTimeEdit*>(widget) ? "event" : "expand_more");
        return;
    case CC_SpinBox:
        PaintField(option, *painter);
        icon(SC_SpinBoxUp, "expand_less");
        icon(SC_SpinBoxDown, "expand_more");
        return;
    case CC_ScrollBar: {
        // The handle thickens under the mouse: one 12 pixels across shows 4 of them, and 8 when
        // hovered.
        const int inset = Has(option, State_MouseOver) ? 2 : 4;
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        Paint::Box(*painter, handle.adjusted(inset, inset, -inset, -inset), Theme::Color(Tone::Outline), {}, 0, 3);
        return;
    }
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

} // namespace Velq
