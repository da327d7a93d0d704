/*
 * Covers a window with a dimmed layer that holds a card, and follows the window's size. Closing or
 * destroying the layer completes the wait behind WhenClosed.
 */
#include "ui/navigation/DialogOverlay.h"

#include <QKeyEvent>
#include <QPainter>

namespace Velq {

DialogOverlay::DialogOverlay(QWidget* window, const LayoutItem& content, int width)
    : QWidget(window), _focusBefore(window->focusWidget())
{
    setObjectName("Dialog");
    auto* card = Make<Surface>("", Tone::Surface, Surface::Shape::Card);
    card->setLayout(Padded(Column({content}), QMargins() + 3 * Theme::Gap));
    card->setMaximumWidth(width);
    // Spare height is split 2 to 3, so of 100 pixels 40 go above the card.
    setLayout(Padded(Column({Stretch(2), Row({Stretch(), Grow(card, 1000), Stretch()}), Stretch(3)}),
                     QMargins() + 2 * Theme::Gap));

    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
    setFocus();
}

DialogOverlay::~DialogOverlay()
{
    _closed.SetResult();
}

void DialogOverlay::Close()
{
    // Done before hiding, as Qt would otherwise move the focus on from the hidden widget by
    // itself.
    if (_focusBefore)
        _focusBefore->setFocus();
    hide();
    // Close may run inside a click or key handler of this overlay, so deletion waits for the event
    // loop.
    deleteLater();
    _closed.SetResult();
}

bool DialogOverlay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resize(static_cast<QResizeEvent*>(event)->size());
    return false;
}

void DialogOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        Close();
    else
        event->ignore();
}

void DialogOverlay::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(5, 10, 18, 150));
}

} // namespace Velq
