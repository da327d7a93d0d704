#include "ui/navigation/Frame.h"

#include "core/Error.h"
#include "ui/controls/Editor.h"
#include "ui/navigation/AppWindow.h"
#include "ui/navigation/Page.h"

#include <QPainter>
#include <QScopeGuard>
#include <QVariantAnimation>

#include <map>

namespace Velq {
namespace {

using Factories = std::map<std::string_view, std::function<std::unique_ptr<Page>()>>;

Factories& PageFactories()
{
    static Factories factories;
    return factories;
}

Ref<Page> MakePage(PageId id)
{
    const auto factory = PageFactories().find(id.FullName);
    if (factory == PageFactories().end())
        throw Error("No page is registered as " + id.ToString());
    // The last owner may be one of the page's own handlers, still on the stack.
    return {factory->second().release(), [](Page* page) { page->deleteLater(); }};
}

/// Lies over a page that has just arrived and fades away. Input passes through it.
class Veil final : public QWidget
{
public:
    Veil(QWidget* frame, int milliseconds) : QWidget(frame)
    {
        setObjectName("Veil");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(frame->rect());
        _fade.setStartValue(0.7);
        _fade.setEndValue(0.0);
        _fade.setDuration(milliseconds);
        connect(&_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        connect(&_fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        _fade.start();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(_fade.currentValue().toReal());
        painter.fillRect(rect(), Theme::Color(Tone::Ground));
    }

private:
    QVariantAnimation _fade;
};

} // namespace

Frame::Frame()
{
    setLayout(Column({}));
}

Frame::~Frame()
{
    Release();
}

void Frame::Register(PageId id, std::function<std::unique_ptr<Page>()> factory)
{
    PageFactories()[id.FullName] = std::move(factory);
}

void Frame::Navigate(PageId page, std::any parameter, Transition transition)
{
    Launch(nullptr, Go({page, std::move(parameter)}, NavigationMode::New, transition));
}

void Frame::GoBack()
{
    if (CanGoBack())
        Launch(nullptr, Go(_back.back(), NavigationMode::Back, Transition::Default));
}

void Frame::GoForward()
{
    if (CanGoForward())
        Launch(nullptr, Go(_forward.back(), NavigationMode::Forward, Transition::Default));
}

Task<bool> Frame::CloseAsync()
{
    return Go({}, NavigationMode::Close, Transition::Suppress);
}

bool Frame::IsInTransition() const
{
    return findChild<QWidget*>("Veil", Qt::FindDirectChildrenOnly) != nullptr;
}

Task<bool> Frame::Go(Entry target, NavigationMode mode, Transition transition)
{
    if (_leaving)
        co_return false;
    const NavigationEventArgs e{target.Id, target.Parameter, mode};

    if (const Ref<Page> leaving = _page) {
        const QPointer alive(this);
        _leaving = true;
        const auto answered = qScopeGuard([&] {
            if (alive)
                _leaving = false;
        });
        CommitFocusedEditor(this);
        if (!co_await leaving->OnNavigatingFrom(e) || !alive)
            co_return false;
    }
    if (mode == NavigationMode::Close) {
        Release();
        co_return true;
    }

    Ref<Page> page;
    try {
        page = MakePage(target.Id);
    } catch (...) {
        if (!NavigationFailed)
            throw;
        NavigationFailed(target.Id, std::current_exception());
        co_return false;
    }

    emit Navigating(e);
    Remember(mode);
    Release();
    _current = std::move(target);
    Present(page, transition);
    emit Navigated();
    Launch(page, [page, e] { return page->OnNavigatedTo(e); });
    co_return true;
}

void Frame::Remember(NavigationMode mode)
{
    if (mode == NavigationMode::New)
        _forward.clear();
    else
        (mode == NavigationMode::Back ? _back : _forward).pop_back();
    if (_page && _page->IsKeptInHistory())
        (mode == NavigationMode::Back ? _forward : _back).push_back(_current);
}

void Frame::Release()
{
    const Ref<Page> page = std::exchange(_page, nullptr);
    if (!page)
        return;
    _current = {};
    page->Leave();
    // Otherwise Qt hands the focus to whatever comes next, and scrolls there, as the page goes.
    if (QWidget* focused = window()->focusWidget(); focused == page.get() || page->isAncestorOf(focused))
        focused->clearFocus();
    // Work that the page started may keep it alive for a while, so this frame must not delete it.
    page->setParent(nullptr);
    // The layout has queued a show for a page that is left as soon as it arrived, which would now open a window.
    page->hide();
}

void Frame::Present(const Ref<Page>& page, Transition transition)
{
    _page = page;
    _lastTransition = transition;
    page->_frame = this;
    layout()->addWidget(page.get());
    page->show();
    if (auto* host = qobject_cast<AppWindow*>(window()); !host || !host->HasDialog())
        page->setFocus();
    if (transition != Transition::Suppress && isVisible())
        new Veil(this, transition == Transition::DrillIn ? 200 : 120);
}

} // namespace Velq
