/*
 * Turns widgets, or their names, into mouse and key events on their windows, and reads back what
 * they show. Mouse input first passes through Reach, which activates the window, scrolls, and
 * checks that the point really hits the widget; typed keys go to the window that has the focus.
 * Queued events are processed around the gestures, so that the next one meets an updated layout. A
 * widget that can't be found or reached raises an exception, while layout faults are reported as
 * expectations and let the test go on.
 */
#include "harness/Driver.h"

#include "ui/navigation/AppWindow.h"
#include "ui/navigation/Frame.h"
#include "ui/theme/Theme.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace Velq::Testing {
namespace {

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

/// Lets layouts and queued updates catch up, as they do between a person's gestures.
void CatchUp()
{
    // Handling one event can post others, as when a layout request leads to a resize, so a single
    // round may not be enough. Anything that takes real time is waited for with Eventually
    // instead.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

void BringToFront(QWidget* window)
{
    // An open popup already receives the input and needs no activation.
    if (window->windowType() == Qt::Popup)
        return;
    window->activateWindow();
    Require(Eventually([&] { return window->isActiveWindow(); }), "The window never became active.");
}

/// Makes `point` of the widget reachable, and yields its place in the window.
QPoint Reach(QWidget* widget, const std::function<QPoint()>& point)
{
    BringToFront(widget->window());
    CatchUp();
    // Scroll areas can be nested, so all of them are scrolled, from the innermost outwards. The
    // point is a function because scrolling and layout can move it: it is asked for again at each
    // area, and once more for the final place.
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            const QPoint inside = widget->mapTo(area->widget(), point());
            area->ensureVisible(inside.x(), inside.y(), 0, 2 * Theme::TouchTarget);
        }
    }
    const QPoint place = widget->mapTo(widget->window(), point());
    const QWidget* hit = widget->window()->childAt(place);
    // childAt yields the innermost child at that place, or null. A hit on something inside the
    // widget counts as well, and a widget that is itself the window passes whatever is hit.
    Require(hit == widget || widget->isAncestorOf(hit) || widget->isWindow(),
            widget->objectName() + " is covered or out of sight.");
    return place;
}

void ClickAt(QWidget* widget, const std::function<QPoint()>& point)
{
    const QPoint place = Reach(widget, point);
    // The event goes to the native window in window coordinates, so Qt decides which widget gets
    // it, as it does for a real mouse.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, place);
    CatchUp();
}

QWindow* KeyboardWindow()
{
    CatchUp();
    // While one window closes and the next becomes active, there may be no focus window for a
    // moment.
    Require(Eventually([] { return QGuiApplication::focusWindow() != nullptr; }), "No window has the keyboard.");
    return QGuiApplication::focusWindow();
}

DataGridBase* GridOf(Target target)
{
    CatchUp();
    auto* grid = qobject_cast<DataGridBase*>(target.Widget);
    Require(grid, target.Widget->objectName() + " is not a grid.");
    return grid;
}

int IndexOfColumn(const DataGridBase* grid, const QString& header)
{
    const auto found = std::ranges::find(grid->Columns(), header, &DataGridColumn::Header);
    Require(found != grid->Columns().end(), "There is no column " + header);
    return int(found - grid->Columns().begin());
}

// The point is in coordinates of the view's viewport, so that viewport, not the view, must be the
// widget given to Reach. Waits for the row at once, but leaves the scrolling to the returned
// function, which brings the row into view whenever the point is asked for.
std::function<QPoint()> MiddleOfRow(QAbstractItemView* view, int row)
{
    Require(Eventually([&] { return row < view->model()->rowCount(); }), QString("Row %1 never came.").arg(row));
    return [view, row] {
        view->scrollTo(view->model()->index(row, 0));
        return view->visualRect(view->model()->index(row, 0)).center();
    };
}

/// Picks the item of the menu that is open, by its name, or by its text for a menu that Qt makes.
void PickFromMenu(const QString& item)
{
    QMenu* menu = nullptr;
    const auto opened = [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    };
    Require(Eventually(opened), "The menu never opened.");
    const auto actions = menu->actions();
    // An ampersand marks the mnemonic and a tab precedes the shortcut, so "&Copy\tCtrl+C" is
    // compared as "Copy".
    const auto action = std::ranges::find_if(actions, [&](const QAction* each) {
        return each->objectName() == item || QString(each->text()).remove('&').section('\t', 0, 0) == item;
    });
    Require(action != actions.end() && (*action)->isEnabled(), "The menu has no item " + item + " to pick.");
    // Looked up before the pick and held by a guarded pointer, because the action may delete the
    // menu or the window it belongs to.
    const QPointer<QWidget> owner = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
    menu->setActiveAction(*action);
    QTest::keyClick(menu, Qt::Key_Return);
    CatchUp();
    // As a window manager does once a menu has closed.
    if (owner && !QGuiApplication::focusWindow())
        BringToFront(owner);
}

void CheckLayout(const QWidget* window)
{
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const std::string name = (widget->metaObject()->className() + (" " + widget->objectName())).toStdString();
        if (const auto* area = qobject_cast<const QScrollArea*>(widget))
            EXPECT_LE(area->widget()->width(), area->viewport()->width()) << name << " is wider than its window";
        // Judges just the widgets that Tab can stop at. One with a focus proxy hands the focus on
        // to another widget, and the prefix qt_ marks parts that Qt creates for itself.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
            !widget->objectName().startsWith("qt_")) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << name << " has no accessible name";
            EXPECT_GE(widget->height(), Theme::TouchTarget) << name << " is too small to touch";
        }
    }
}

} // namespace

QWidgetList FindAll(const QString& name, const QWidget* within)
{
    QWidgetList windows = within ? QWidgetList{const_cast<QWidget*>(within)} : QApplication::topLevelWidgets();
    // An AppWindow ranks by its Id and any other window as 0, highest first: Ids 3 and 5 beside a
    // plain dialog give 5, 3, dialog. FindWidget takes the first match, so this order decides
    // between widgets of the same name.
    std::ranges::sort(windows, std::greater(), [](const QWidget* widget) {
        const auto* window = qobject_cast<const AppWindow*>(widget);
        return window ? window->Id() : 0;
    });

    QWidgetList found;
    // findChildren looks below a window and leaves out the window itself, so a dialog is found by
    // its own name through its parent.
    for (const QWidget* window : windows)
        found += window->findChildren<QWidget*>(name);
    found.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return found;
}

QWidget* FindWidget(const QString& name, const QWidget* within)
{
    Require(Eventually([&] { return !FindAll(name, within).isEmpty(); }), name + " never appeared.");
    return FindAll(name, within).first();
}

QString TextOf(Target target)
{
    // Catching up may bring another page, with a widget of the same name.
    const QPointer alive(target.Widget);
    // Copied now, since the widget may be gone once the events have been processed.
    const QString name = target.Widget->objectName();
    CatchUp();
    if (!alive)
        target.Widget = FindWidget(name);
    if (const auto* box = qobject_cast<QComboBox*>(target.Widget))
        return box->currentText();
    if (const auto* area = qobject_cast<QPlainTextEdit*>(target.Widget))
        return area->toPlainText();
    // Labels, line edits and buttons share this property. A widget without it yields an empty
    // string rather than an error.
    return target.Widget->property("text").toString();
}

void Click(Target target)
{
    QWidget* widget = target.Widget;
    // Stays near the left edge, where a check box stretched across a form still has its box or
    // label: a width of 200 gives x = 24, a width of 30 gives 15.
    ClickAt(widget, [widget] { return QPoint(std::min(widget->width() / 2, 24), widget->height() / 2); });
}

void Drag(Target target, const QList<QPoint>& path)
{
    QWidget* widget = target.Widget;
    QWindow* window = widget->window()->windowHandle();
    // Reach yields the window position of the first point; subtracting that point leaves the
    // widget's corner, to which the whole path is added. If (60, 120) lies at (100, 300), the
    // origin is (40, 180). The path must not be empty.
    const QPoint origin = Reach(widget, [&] { return path.first(); }) - path.first();
    QTest::mousePress(window, Qt::LeftButton, {}, origin + path.first());
    for (const QPoint point : path)
        QTest::mouseMove(window, origin + point);
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + path.last());
    CatchUp();
}

void Press(int key, Qt::KeyboardModifiers modifiers)
{
    // Straight to the window: QTest's own keyClick knows only the keys of a keyboard.
    const QPointer window = KeyboardWindow();
    const QString text = key == Qt::Key_Space ? " " : "";
    // The press alone may close and delete the window, and then there is nothing left to send the
    // release to.
    for (const bool press : {true, false}) {
        if (window)
            QTest::simulateEvent(window.data(), press, key, modifiers, text, false);
    }
    CatchUp();
}

void Type(const QString& text)
{
    // Looked up once for the whole text, so no letter before the last may close this window.
    QWindow* window = KeyboardWindow();
    for (const QChar letter : text) {
        // Qt's key codes for Latin letters are those of the capitals: "a" goes out as Qt::Key_A
        // with the text "a". A line break becomes Return.
        for (const bool press : {true, false})
            QTest::simulateEvent(window, press, letter == '\n' ? Qt::Key_Return : letter.toUpper().unicode(), {},
                                 letter, false);
    }
    CatchUp();
}

void Fill(Target box, const QString& text)
{
    Click(box);
    Press(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text types nothing, so the old text has to be
    // deleted.
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    Type(text);
}

void Choose(Target box, const QString& entry)
{
    auto* choices = qobject_cast<QComboBox*>(box.Widget);
    Require(choices && Eventually([&] { return choices->findText(entry) >= 0; }), "There is no choice " + entry);
    Click(box);
    Require(Eventually([&] { return choices->view()->isVisible(); }), "The list never opened.");
    // By key: the list ignores the mouse for a moment after it opens.
    choices->view()->setCurrentIndex(choices->model()->index(choices->findText(entry), 0));
    QTest::keyClick(choices->view(), Qt::Key_Return);
    CatchUp();
}

QStringList CellsOf(Target grid, const QString& header)
{
    const DataGridBase* table = GridOf(grid);
    const int column = IndexOfColumn(table, header);
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts += table->model()->index(row, column).data().toString();
    return texts;
}

void ClickHeader(Target grid, const QString& header)
{
    const DataGridBase* table = GridOf(grid);
    const int column = IndexOfColumn(table, header);
    // The position is relative to the header's viewport and follows sideways scrolling: a column
    // at 100 that is 80 wide is clicked at x = 140.
    ClickAt(table->horizontalHeader()->viewport(),
            [&] { return QPoint(table->columnViewportPosition(column) + table->columnWidth(column) / 2, 10); });
}

void ClickRow(Target grid, int row)
{
    ClickAt(GridOf(grid)->viewport(), MiddleOfRow(GridOf(grid), row));
}

void DoubleClickRow(Target grid, int row)
{
    DataGridBase* table = GridOf(grid);
    const QPoint place = Reach(table->viewport(), MiddleOfRow(table, row));
    QTest::mouseDClick(table->window()->windowHandle(), Qt::LeftButton, {}, place);
    CatchUp();
}

void ClickRowMenu(Target grid, int row, const char* item)
{
    DataGridBase* table = GridOf(grid);
    // The header lies outside the viewport, so its point is taken from the grid itself.
    const QPoint place =
        row < 0 ? Reach(table, [] { return QPoint(20, 10); }) : Reach(table->viewport(), MiddleOfRow(table, row));
    QTest::mouseClick(table->window()->windowHandle(), Qt::RightButton, {}, place);
    CatchUp();
    if (row >= 0)
        PickFromMenu(item);
}

void ClickMenu(Target target, const QString& item)
{
    QWidget* widget = target.Widget;
    const QPoint place = Reach(widget, [widget] { return QPoint(widget->width() / 2, widget->height() / 2); });
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, place);
    CatchUp();
    PickFromMenu(item);
}

QString AnswerDialog(const QString& buttonText)
{
    const QWidget* dialog = FindWidget("Dialog");
    // Read before the click, because the dialog may be gone after it.
    QString said = TextOf(FindWidget("DialogTitle", dialog)) + '\n' + TextOf(FindWidget("DialogContent", dialog));
    const auto buttons = dialog->findChildren<QPushButton*>();
    const auto button = std::ranges::find(buttons, buttonText, &QPushButton::text);
    Require(button != buttons.end(), "No button " + buttonText + " under: " + said);
    Click(*button);
    return said;
}

void Inspect(QWidget* window, const QString& pictureName)
{
    const QString folder = qEnvironmentVariable("VELQ_SHOTS");
    const auto settled = [&] {
        CatchUp();
        return std::ranges::none_of(window->findChildren<Frame*>(), &Frame::IsInTransition);
    };
    CatchUp();
    CheckLayout(window);
    // The layout has been checked by now, so a run without a picture folder still tests it.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;

    const ElementTheme themeBefore = Theme::Current();
    const QSize sizeBefore = window->size();
    const bool isMain = window->objectName() == "MainWindow";
    // The main window gives four pictures, such as name-light-1280.png; any other window gives
    // two, at the size it has.
    for (const QSize size : isMain ? QList<QSize>{{1280, 720}, {1920, 1080}} : QList<QSize>{sizeBefore}) {
        for (const auto& [theme, word] :
             {std::pair(ElementTheme::Light, "light"), std::pair(ElementTheme::Dark, "dark")}) {
            Theme::Apply(theme);
            window->resize(size);
            EXPECT_TRUE(Eventually(settled));
            window->grab().save(QString("%1/%2-%3-%4.png").arg(folder, pictureName, word).arg(size.width()));
        }
    }
    // The theme would otherwise stay changed for the rest of the test.
    Theme::Apply(themeBefore);
    window->resize(sizeBefore);
    CatchUp();
}

} // namespace Velq::Testing
