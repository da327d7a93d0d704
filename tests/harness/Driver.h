#pragma once

#include "support/Testing.h"
#include "ui/grid/DataGridBase.h"

#include <QWidget>

/// Works the windows as a person does. Input goes in through the window, so it meets the real focus, and whatever
/// lies on top. Widgets are found by name among the visible ones, in the newest window first.
namespace Velq::Testing {

/// Those that are visible now, in the order in which they were made.
QWidgetList FindAll(const QString& name, const QWidget* within = nullptr);

inline bool IsShown(const QString& name)
{
    return !FindAll(name).isEmpty();
}

/// Waits for the widget to appear, and throws when it never does.
QWidget* FindWidget(const QString& name, const QWidget* within = nullptr);

template <class Widget = QWidget>
Widget* Find(const QString& name, const QWidget* within = nullptr)
{
    auto* widget = dynamic_cast<Widget*>(FindWidget(name, within));
    if (!widget)
        throw std::runtime_error(name.toStdString() + " is of another type.");
    return widget;
}

/// A widget, or its name.
struct Target
{
    Target(QWidget* widget) : Widget(widget) {}
    Target(const char* name) : Widget(FindWidget(name)) {}

    QWidget* Widget;
};

/// What a label, text box, choice box or button shows.
QString TextOf(Target target);

/// Scrolls the widget into view and clicks it. Throws when something covers it.
void Click(Target target);
/// Moves the mouse along the points of the widget, with its button down.
void Drag(Target target, const QList<QPoint>& path);
/// These go to whatever has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
/// Clicks into the box and types over its text. The focus stays there.
void Fill(Target box, const QString& text);
/// Opens the choice box and picks the entry.
void Choose(Target box, const QString& entry);

/// The texts of one column, by its header, from top to bottom.
QStringList CellsOf(Target grid, const QString& header);
void ClickHeader(Target grid, const QString& header);
void ClickRow(Target grid, int row);
void DoubleClickRow(Target grid, int row);
/// Right-clicks the row and picks the menu's item by its name. -1 is the header, which has no menu.
void ClickRowMenu(Target grid, int row, const char* item);
/// Right-clicks the widget and picks the item of the menu that opens, by its name or its text.
void ClickMenu(Target target, const QString& item);

/// Waits for a dialog, presses the button with that text, and yields the dialog's title and content on two lines.
QString AnswerDialog(const QString& buttonText);

/// Fails the test when the window has to scroll sideways, an input has no accessible name, or a control is too small
/// to touch. With VELQ_SHOTS set to a folder, also saves pictures of it there in both themes, and for the main window
/// at 1280x720 and 1920x1080.
void Inspect(QWidget* window, const QString& pictureName);

} // namespace Velq::Testing
