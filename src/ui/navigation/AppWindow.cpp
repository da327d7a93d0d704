#include "ui/navigation/AppWindow.h"

#include "ui/Focus.h"
#include "ui/Layout.h"
#include "ui/TouchScrolling.h"
#include "ui/navigation/DialogOverlay.h"
#include "ui/theme/Icons.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

namespace Velq {
namespace {

int lastId = 0;

} // namespace

AppWindow::AppWindow() : _id(++lastId)
{
    setWindowTitle("Velq");
    setWindowIcon(Icons::Application());
    setLayout(Column({}));
}

void AppWindow::SetContent(QWidget* content)
{
    delete std::exchange(_content, content);
    if (content)
        layout()->addWidget(content);
}

void AppWindow::Activate()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QWidget& AppWindow::FocusScope()
{
    QWidget* scope = this;
    for (DialogOverlay* dialog : findChildren<DialogOverlay*>(Qt::FindDirectChildrenOnly)) {
        if (!dialog->isHidden())
            scope = dialog;
    }
    return *scope;
}

bool AppWindow::focusNextPrevChild(bool next)
{
    return Focus::MoveInOrder(FocusScope(), next);
}

void AppWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a key that the focused control had no use for comes this far.
    const auto direction = Focus::DirectionOf(event->key());
    event->setAccepted(direction && Focus::MoveInDirection(FocusScope(), *direction));
}

void AppWindow::showEvent(QShowEvent*)
{
    TouchScrolling::Enable(this);
    windowHandle()->installEventFilter(this);
}

bool AppWindow::eventFilter(QObject*, QEvent* event)
{
    // Focus rings on buttons and rows are for the keyboard; they go when the hand is back on the mouse.
    if (event->type() == QEvent::MouseButtonPress)
        setAttribute(Qt::WA_KeyboardFocusChange, false);
    return false;
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    if (!_mayClose || _closeAllowed) {
        emit Closed();
        return;
    }
    event->ignore();
    Launch(nullptr, CloseWhenAllowed(_mayClose()));
}

Task<> AppWindow::CloseWhenAllowed(Task<bool> allowed)
{
    const QPointer alive(this);
    if (!co_await allowed)
        co_return;
    // Qt ignores a close that comes from within the close event.
    co_await Delay({});
    if (alive) {
        const QScopedValueRollback closing(_closeAllowed, true);
        close();
    }
}

} // namespace Velq
