#pragma once

#include "ui/Layout.h"
#include "ui/controls/CommandBar.h"
#include "ui/navigation/Frame.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace Velq {

/// Base of every screen. A page reads as layout, then bindings, then handlers.
///
/// Pages are shared-owned: work that one starts keeps it alive, so a save still finishes after the page was left.
/// A page that was left is out of its frame, and its requests to navigate do nothing.
class Page : public QWidget, public std::enable_shared_from_this<Page>
{
    Q_OBJECT

public:
    /// The frame that shows the page; null once it was left.
    Velq::Frame* Frame() const { return _frame; }

signals:
    void PropertyChanged(const QByteArray& propertyName);

protected:
    Page();

    void OnPropertyChanged(const char* propertyName) { emit PropertyChanged(propertyName); }

    /// The page is on screen. A failure is logged and shown.
    virtual Task<> OnNavigatedTo(NavigationEventArgs e);
    /// Somebody wants to leave the page, or close its window. The frame waits for the answer; false keeps the page.
    virtual Task<bool> OnNavigatingFrom(NavigationEventArgs e);
    /// The page has been left.
    virtual void OnNavigatedFrom() {}
    /// False for a page that is only passed through, and that Back should skip.
    virtual bool IsKeptInHistory() const { return true; }

    struct Parts
    {
        /// Usually a Title, with a status badge beside it where there is one.
        LayoutItem Heading;
        CommandBar* Commands = nullptr;
        LayoutItem Body;
        /// False for a body that fills the window and scrolls by itself, such as a long grid.
        bool Scrolls = true;
        /// Stays in sight under the body.
        LayoutItem Footer;
    };

    /// Lays the page out the way all pages are.
    void Compose(const Parts& parts);
    static TextBlock* Title(const QString& text);

    void Navigate(PageId page, std::any parameter = {}, Transition transition = Transition::Default) const;
    void GoBack() const;

    /// Starts work that nobody awaits, and keeps the page alive for it. Not usable in the constructor.
    template <class Work>
    void Launch(Work work)
    {
        Velq::Launch(shared_from_this(), std::move(work));
    }

    /// Connects a signal to a handler of this page, which may be a coroutine and may take fewer arguments than the
    /// signal has. The handler runs only while the page is shown, and its failure is logged and shown.
    template <class Sender, class Signal, class Self, class Result, class... Args>
    void On(const Sender* sender, Signal signal, Result (Self::*handler)(Args...))
    {
        connect(sender, signal, this, [this, handler](Args... args) {
            Dispatch(std::bind_front(handler, static_cast<Self*>(this), std::decay_t<Args>(args)...));
        });
    }

    /// The same for a button or a menu item, which does nothing when pressed again while its handler still runs.
    template <class Self, class Result>
    void OnClick(const QObject* control, Result (Self::*handler)())
    {
        ConnectClick(control, AsWork(std::bind_front(handler, static_cast<Self*>(this))));
    }

private:
    friend class Velq::Frame;
    using Work = std::function<Task<>()>;

    template <class Handler>
    static Work AsWork(Handler handler)
    {
        return [handler]() -> Task<> {
            if constexpr (std::is_void_v<decltype(handler())>)
                handler();
            else
                co_await handler();
            co_return;
        };
    }

    template <class Handler>
    void Dispatch(Handler handler)
    {
        if (_frame)
            Launch(AsWork(std::move(handler)));
    }

    void ConnectClick(const QObject* control, Work work);
    void Leave();

    QPointer<Velq::Frame> _frame;
};

} // namespace Velq
