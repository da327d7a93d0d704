/*
 * Builds widget trees from nested calls. The helpers return a layout, item or widget without a
 * parent; the next call out puts it into a layout, and Qt takes ownership there. Row and Column
 * both run through Box, while Panel turns content into a widget and AsWidget falls back on it, so
 * that a Form can hold widgets and layouts alike. Field, Card and Scrolling combine these helpers,
 * and Surface paints the ground of cards and rules.
 */
#include "ui/Layout.h"

#include "ui/FlowLayout.h"
#include "ui/Focus.h"
#include "ui/theme/Paint.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>

namespace Velq {
namespace {

template <class Layout, class... Args>
Layout* MakeLayout(int spacing, Args... args)
{
    auto* layout = Make<Layout>("", args...);
    // A layout that is set on a widget takes its margins from the style unless told otherwise, so
    // nested panels would indent their content step by step.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QBoxLayout* Box(QBoxLayout::Direction direction, const LayoutItems& items, int spacing)
{
    auto* box = MakeLayout<QBoxLayout>(spacing, direction);
    for (const LayoutItem& item : items) {
        if (auto* const* spacer = std::get_if<QSpacerItem*>(&item.Content)) {
            box->addSpacerItem(*spacer);
            // addSpacerItem takes no stretch, so the share is set afterwards on the item just
            // added, which is the last one.
            box->setStretch(box->count() - 1, item.Share);
        } else if (auto* const* layout = std::get_if<QLayout*>(&item.Content)) {
            box->addLayout(*layout, item.Share);
            box->setAlignment(*layout, item.Alignment);
        } else if (QWidget* widget = std::get<QWidget*>(item.Content)) {
            box->addWidget(widget, item.Share, item.Alignment);
        }
    }
    return box;
}

class PageScroller final : public QScrollArea
{
protected:
    /// Arrows are the window's, which moves the focus with them and scrolls to it.
    void keyPressEvent(QKeyEvent* event) override
    {
        // An ignored key event travels on to the parent widget. QScrollArea would use up the
        // arrows for scrolling.
        if (Focus::DirectionOf(event->key()))
            event->ignore();
        else
            QScrollArea::keyPressEvent(event);
    }
};

// A null widget becomes an empty Panel, since Box skips it. In a Form it therefore still fills its
// cell and keeps the later fields in place.
QWidget* AsWidget(const LayoutItem& item)
{
    QWidget* const* widget = std::get_if<QWidget*>(&item.Content);
    return widget && *widget ? *widget : Panel(item);
}

} // namespace

LayoutItem Grow(LayoutItem item, int share)
{
    item.Share = share;
    return item;
}

LayoutItem Align(LayoutItem item, Qt::Alignment alignment)
{
    item.Alignment = alignment;
    return item;
}

LayoutItem Stretch(int share)
{
    return Grow(std::make_unique<QSpacerItem>(0, 0).release(), share);
}

QBoxLayout* Row(const LayoutItems& items, int spacing)
{
    return Box(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* Column(const LayoutItems& items, int spacing)
{
    return Box(QBoxLayout::TopToBottom, items, spacing);
}

QLayout* Flow(const std::vector<QWidget*>& widgets, int spacing)
{
    auto* flow = MakeLayout<FlowLayout>(spacing);
    for (QWidget* widget : widgets)
        flow->addWidget(widget);
    return flow;
}

// `cell` counts grid places row by row, and a field that does not fit in the rest of its row
// starts the next one. With 2 columns and shares 0, 2, 0, the first field lands in row 0; the
// second finds 1 + 2 > 2, moves from cell 1 to 2 and fills row 1; the third starts row 2.
// `columns` must be at least 1, as it is a divisor and the upper bound of the clamp.
QLayout* Form(int columns, const LayoutItems& fields)
{
    auto* grid = MakeLayout<QGridLayout>(2 * Theme::Gap);
    int cell = 0;
    for (const LayoutItem& field : fields) {
        // The default share of 0 counts as one column, and a share of 5 in a two-column form is
        // cut to 2.
        const int span = std::clamp(field.Share, 1, columns);
        if (cell % columns + span > columns)
            cell += columns - cell % columns;
        // With no say in their width, the fields cannot make one column wider than the next.
        QWidget* widget = AsWidget(field);
        QSizePolicy policy = widget->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        widget->setSizePolicy(policy);
        grid->addWidget(widget, cell / columns, cell % columns, 1, span, field.Alignment);
        cell += span;
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

QLayout* Padded(QLayout* layout, QMargins margins)
{
    layout->setContentsMargins(margins);
    return layout;
}

QWidget* Panel(const LayoutItem& content, const char* name)
{
    auto* panel = Make<QWidget>(name);
    QLayout* const* layout = std::get_if<QLayout*>(&content.Content);
    // A layout is installed as it is, and anything else gets a Column around it. setLayout also
    // makes the widgets in the layout children of the panel, which Field needs to find its inputs.
    panel->setLayout(layout ? *layout : Column({content}));
    return panel;
}

QWidget* Field(const QString& caption, const LayoutItem& content)
{
    QWidget* field = Panel(Column({Label(caption, TextStyle::Caption, Tone::Muted), content, Stretch(0)}, 4));
    for (QWidget* input : field->findChildren<QWidget*>()) {
        // A name that an input already has is kept, so several inputs in one field can be told
        // apart by naming them beforehand.
        if (input->focusPolicy() != Qt::NoFocus && input->accessibleName().isEmpty())
            input->setAccessibleName(caption);
    }
    return field;
}

QWidget* Card(const QString& title, const LayoutItem& content, const LayoutItem& actions)
{
    LayoutItem heading;
    // Without a title the heading stays a null widget, which Column leaves out.
    if (!title.isEmpty())
        heading = Row({Grow(Label(title, TextStyle::Subtitle)), actions});

    auto* card = Make<Surface>("", Tone::Surface, Surface::Shape::Card);
    card->setLayout(Padded(Column({heading, Grow(content)}, 12), QMargins() + 2 * Theme::Gap));
    card->setAccessibleName(title);
    return card;
}

QScrollArea* Scrolling(const LayoutItem& content)
{
    auto* area = Make<PageScroller>("");
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(Panel(content));
    // setWidget switches this fill on, so it has to be switched off afterwards for the page's
    // ground to show through.
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

QWidget* Rule()
{
    auto* rule = Make<Surface>("", Tone::Border);
    rule->setFixedHeight(1);
    return rule;
}

TextBlock* Label(const QString& text, TextStyle style, Tone tone)
{
    return Make<TextBlock>("", text, style, tone);
}

TextBlock* Hint(const QString& text)
{
    return Label(text, TextStyle::Body, Tone::Muted)->Wrapped();
}

void Surface::SetTone(Tone tone)
{
    // The tone is looked up when painting, so a repaint is enough to show the new one.
    _tone = tone;
    update();
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (_shape == Shape::Card)
        Paint::Box(painter, rect(), Theme::Color(_tone), Theme::Color(Tone::Border), 1, 10);
    else
        painter.fillRect(rect(), Theme::Color(_tone));
}

} // namespace Velq
