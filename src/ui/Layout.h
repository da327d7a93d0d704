#pragma once

#include "ui/controls/Labels.h"
#include "ui/theme/Theme.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QWidget>

#include <memory>
#include <variant>
#include <vector>

// Layout code nests the way the screen does:
//
//     Column({
//         Card("Customer", Form(2, {Field("Company", company), Field("Well", well)})),
//         Row({Stretch(), saveButton}),
//     })
//
// Whatever is made here belongs to the layout that it is put into, so put all of it into one.

namespace Velq {

/// A widget that tests and assistive tools can find by `name`.
template <class Widget, class... Args>
Widget* Make(const char* name, Args&&... args)
{
    auto widget = std::make_unique<Widget>(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget.release();
}

/// Anything that can stand in a layout. A null widget is left out.
struct LayoutItem
{
    LayoutItem(QWidget* widget = nullptr) : Content(widget) {}
    LayoutItem(QLayout* layout) : Content(layout) {}
    LayoutItem(QSpacerItem* spacer) : Content(spacer) {}

    std::variant<QWidget*, QLayout*, QSpacerItem*> Content;
    /// Its share of the room to spare; in a Form, the columns it spans.
    int Share = 0;
    Qt::Alignment Alignment;
};

using LayoutItems = std::vector<LayoutItem>;

LayoutItem Grow(LayoutItem item, int share = 1);
LayoutItem Align(LayoutItem item, Qt::Alignment alignment);
LayoutItem Stretch(int share = 1);

QBoxLayout* Row(const LayoutItems& items, int spacing = Theme::Gap);
QBoxLayout* Column(const LayoutItems& items, int spacing = 2 * Theme::Gap);
/// Widgets side by side, continuing on the next line when there is no more room.
QLayout* Flow(const std::vector<QWidget*>& widgets = {}, int spacing = 2 * Theme::Gap);
/// Equally wide columns, filled row by row. `Grow(item, 2)` spans two.
QLayout* Form(int columns, const LayoutItems& fields);
QLayout* Padded(QLayout* layout, QMargins margins);

/// A plain widget around the content: something to name, show or hide as a whole.
QWidget* Panel(const LayoutItem& content, const char* name = "");
/// A caption over its input or value. Inputs take it as their accessible name.
QWidget* Field(const QString& caption, const LayoutItem& content);
/// A titled box on the page's ground. `actions` stand at the right of the title.
QWidget* Card(const QString& title, const LayoutItem& content, const LayoutItem& actions = {});
/// Scrolls its content up and down, never sideways.
QScrollArea* Scrolling(const LayoutItem& content);
/// A thin horizontal line.
QWidget* Rule();

TextBlock* Label(const QString& text, TextStyle style = TextStyle::Body, Tone tone = Tone::Text);
/// A quiet sentence that wraps.
TextBlock* Hint(const QString& text);

/// A widget filled with one tone: the stuff of cards, rules and the rail.
class Surface : public QWidget
{
public:
    enum class Shape { Plain, Card };

    explicit Surface(Tone tone, Shape shape = Shape::Plain) : _tone(tone), _shape(shape) {}

    void SetTone(Tone tone);
    Tone CurrentTone() const { return _tone; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone _tone;
    Shape _shape;
};

} // namespace Velq
