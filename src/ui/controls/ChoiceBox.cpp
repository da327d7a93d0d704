/*
 * Draws a combo box and its rows with the theme's colours, and keeps the choice shown apart from
 * the row selected. ShowChoice stores a fallback text and moves the index; paintEvent then shows
 * the current entry, or the fallback when no row is selected, and the placeholder when that text
 * is empty. No step here goes through the entries, so a long list costs no more than a short one.
 */
#include "ui/controls/ChoiceBox.h"

#include "ui/TouchScrolling.h"
#include "ui/theme/Paint.h"

#include <QListView>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace Velq {
namespace {

class ChoiceDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every row gets the same height and no text is measured, which setUniformItemSizes below
    // relies on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, Theme::TouchTarget}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool current = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect, Theme::Color(current ? Tone::Accent : Tone::Surface));
        Paint::Line(*painter, option.rect.adjusted(12, 0, -4, 0), index.data().toString(),
                    Theme::Color(current ? Tone::OnAccent : Tone::Text));
    }
};

} // namespace

ChoiceBoxBase::ChoiceBoxBase()
{
    // Nothing here may measure the entries: a list of customers has thousands.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    setIconSize({0, 0});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setItemDelegate(new ChoiceDelegate(this));
    // QComboBox's own view is a QListView, so the cast holds as long as no other view is set
    // first.
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMaxVisibleItems(9);
    setFocusPolicy(Qt::StrongFocus);
    // With a placeholder, QComboBox does not choose the first entry by itself.
    setPlaceholderText(" ");
}

void ChoiceBoxBase::SetPlaceholder(const QString& text)
{
    _placeholder = text;
    update();
}

void ChoiceBoxBase::ShowChoice(int row, const QString& unlisted)
{
    _unlisted = unlisted;
    // An unchanged index repaints nothing, so going from one unlisted text to another, both at row
    // -1, needs the update below.
    setCurrentIndex(row);
    update();
}

void ChoiceBoxBase::showPopup()
{
    QComboBox::showPopup();
    // With no entries QComboBox opens nothing, and there is no popup to scroll.
    if (view()->isVisible())
        TouchScrolling::Enable(view()->window());
}

void ChoiceBoxBase::wheelEvent(QWheelEvent* event)
{
    // Ignored, the wheel goes on to the parent: scrolling a page never changes a choice under the
    // pointer.
    event->ignore();
}

void ChoiceBoxBase::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QString choice = currentIndex() < 0 ? _unlisted : currentText();
    const Tone tone = !isEnabled() ? Tone::Disabled : choice.isEmpty() ? Tone::Muted : Tone::Text;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    Paint::Line(painter, field.adjusted(2, 0, 0, 0), choice.isEmpty() ? _placeholder : choice, Theme::Color(tone));
}

} // namespace Velq
