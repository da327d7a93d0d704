/*
 * Shows finished pages as a scrolling column of white sheets, below a row with a summary and two
 * buttons. The pages arrive laid out, and a sheet only scales its own to the width it gets. The
 * widget neither prints nor closes anything: its signals pass the clicks on to whoever shows it.
 */
#include "print/job/PrintPreview.h"

#include "ui/Layout.h"
#include "ui/controls/Button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace Velq {
namespace {

/// One page, scaled to the width it is given.
class Sheet final : public QWidget
{
public:
    Sheet(Drawing page, QSizeF size) : _page(std::move(page)), _size(size)
    {
        // The layout alone decides the width, and the height follows from it through
        // heightForWidth.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // A page of 816 by 1056 that is shown 408 wide becomes 528 high.
    int heightForWidth(int width) const override { return qRound(width * _size.height() / _size.width()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Theme::Color(Tone::Border));
        // Drawn before the painter is scaled, so the outline stays equally thin at every size. The
        // outline reaches one pixel past its rectangle at the right and bottom, hence the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width() / _size.width(), width() / _size.width());
        _page.Paint(painter);
    }

private:
    Drawing _page;
    QSizeF _size;
};

/// The ground that the sheets lie on. It asks for all the height there is.
class Desk final : public Surface
{
public:
    Desk() : Surface(Tone::Ground, Shape::Card) {}

    QSize sizeHint() const override { return {0, screen()->size().height()}; }
};

} // namespace

PrintPreview::PrintPreview(const std::vector<Drawing>& pages, QSizeF pageSize, const QString& paperName)
{
    LayoutItems sheets;
    for (const Drawing& page : pages) {
        auto* sheet = Make<Sheet>("PrintSheet", page, pageSize);
        // Relies on the list holding nothing but sheets until the loop ends: the first sheet finds
        // it empty and becomes page 1.
        sheet->setAccessibleName(QString("Page %1 of %2").arg(sheets.size() + 1).arg(pages.size()));
        sheets.emplace_back(sheet);
    }
    // Takes up spare height, so that a few pages stay at the top.
    sheets.push_back(Stretch());
    _sheets = Scrolling(Padded(Column(sheets), QMargins() + 2 * Theme::Gap));
    _sheets->setObjectName("PrintSheets");
    // Were the bar to come and go, the sheets would change their size and call it back.
    _sheets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* desk = Make<Desk>("");
    desk->setLayout(Padded(Column({_sheets}), QMargins() + 1));

    const QString count = pages.size() == 1 ? "1 page" : QString("%1 pages").arg(pages.size());
    auto* print = Make<Button>("PreviewPrintButton", "Print…", "print", ButtonKind::Primary);
    auto* cancel = Make<Button>("PreviewCancelButton", "Cancel");
    for (Button* button : {print, cancel})
        button->setMinimumWidth(12 * Theme::Gap);
    print->setEnabled(!pages.empty());
    setLayout(Column({
        Row({
            Make<TextBlock>("DialogTitle", "Print preview", TextStyle::Figure),
            Stretch(),
            Padded(Row({Make<TextBlock>("PrintSummary", count + ", " + paperName, TextStyle::Body, Tone::Muted)}),
                   {0, 0, Theme::Gap, 0}),
            print,
            cancel,
        }),
        Grow(desk),
    }));
    // A disabled button cannot take the focus, so without pages it goes to Cancel.
    setFocusProxy(pages.empty() ? cancel : print);

    connect(print, &Button::clicked, this, &PrintPreview::PrintClicked);
    connect(cancel, &Button::clicked, this, &PrintPreview::CancelClicked);
}

int PrintPreview::DialogWidth(QSizeF pageSize)
{
    // The padding around the sheets takes four of the twelve gaps, two on each side. The rest
    // leaves room for the scroll bar and the surroundings.
    return qRound(pageSize.width()) + 12 * Theme::Gap;
}

void PrintPreview::keyPressEvent(QKeyEvent* event)
{
    // The focus stays on the buttons, so the keys that scroll arrive here.
    static const std::map<int, QAbstractSlider::SliderAction> actions{
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},   {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},     {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    // Other keys are ignored here, which sends them on to the parent widget.
    if (const auto action = actions.find(event->key()); action != actions.end())
        _sheets->verticalScrollBar()->triggerAction(action->second);
    else
        event->ignore();
}

} // namespace Velq
