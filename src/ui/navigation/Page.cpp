/*
 * Lays out screens in one common shape and ties their handlers to the time a frame shows them.
 * Signals and clicks go through Dispatch, which starts a handler only while _frame is set and
 * holds the page until it ends. Leave clears _frame, after which Navigate, GoBack and new handlers
 * do nothing.
 */
#include "ui/navigation/Page.h"

#include <QEvent>
#include <QScopeGuard>

namespace Velq {
namespace {

constexpr int Margin = 3 * Theme::Gap;

/// The heading with the commands beside it, or under it when the two do not fit on one line.
class PageHeader final : public QWidget
{
public:
    PageHeader(QWidget* heading, CommandBar* commands)
        : _heading(heading), _commands(commands), _line(Row({Grow(heading), commands}, 12))
    {
        heading->setMinimumHeight(Theme::TouchTarget);
        setLayout(Padded(_line, {Margin, 2 * Theme::Gap, Margin, 2 * Theme::Gap}));
        // Ignored lets the header get narrower than its one-line hint; otherwise the line would
        // never have to turn.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    bool event(QEvent* event) override
    {
        if (_commands && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            // Both hints, both side margins and the Row's spacing of 12: hints of 200 and 300 need
            // 512 plus the margins.
            const int needed = _heading->sizeHint().width() + _commands->sizeHint().width() + 2 * Margin + 12;
            _line->setDirection(needed <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        }
        return QWidget::event(event);
    }

private:
    QWidget* _heading;
    CommandBar* _commands;
    QBoxLayout* _line;
};

} // namespace

Page::Page()
{
    // A click on the ground takes the focus out of a box, and so commits it.
    setFocusPolicy(Qt::ClickFocus);
}

Task<> Page::OnNavigatedTo(NavigationEventArgs)
{
    co_return;
}

Task<bool> Page::OnNavigatingFrom(NavigationEventArgs)
{
    co_return true;
}

void Page::Compose(const Parts& parts)
{
    const QMargins margins(Margin, 0, Margin, Margin);
    // The stretch keeps a short scrolling body at the top; a body that does not scroll grows to
    // fill the space.
    const LayoutItem body = parts.Scrolls ? LayoutItem(Scrolling(Padded(Column({parts.Body, Stretch()}, 0), margins)))
                                          : Padded(Column({Grow(parts.Body)}), margins);
    auto* header = Make<PageHeader>("", Panel(parts.Heading, "PageTitle"), parts.Commands);
    setLayout(Column({header, Grow(body), parts.Footer}, 0));
}

TextBlock* Page::Title(const QString& text)
{
    return Make<TextBlock>("TitleText", text, TextStyle::Title);
}

void Page::Navigate(PageId page, std::any parameter, Transition transition) const
{
    if (_frame)
        _frame->Navigate(page, std::move(parameter), transition);
}

void Page::GoBack() const
{
    if (_frame)
        _frame->GoBack();
}

void Page::ConnectClick(const QObject* control, Work work)
{
    const auto press = [this, work = std::move(work), running = std::make_shared<bool>(false)] {
        if (*running)
            return;
        // The flag is set inside the work, because Dispatch drops the work when there is no frame
        // and nothing would then clear it.
        Dispatch([work, running]() -> Task<> {
            *running = true;
            // Runs on a throw as well, so a failed handler does not leave the control dead.
            const auto ended = qScopeGuard([&] { *running = false; });
            co_await work();
        });
    };
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, press);
    else
        connect(qobject_cast<const QAction*>(control), &QAction::triggered, this, press);
}

void Page::Leave()
{
    // Cleared first, so OnNavigatedFrom cannot navigate.
    _frame = nullptr;
    Guarded([this] { OnNavigatedFrom(); });
}

} // namespace Velq
