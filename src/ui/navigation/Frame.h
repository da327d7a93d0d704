#pragma once

#include "core/PageId.h"
#include "core/Ref.h"
#include "core/Task.h"

#include <QWidget>

#include <any>

namespace Velq {

class Page;

enum class NavigationMode {
    New,
    Back,
    Forward,
    Close, ///< the window is closing
};

enum class Transition { Default, DrillIn, Suppress };

/// One navigation: where to, with what, and in which direction.
struct NavigationEventArgs
{
    PageId SourcePageType;
    std::any Parameter;
    NavigationMode Mode = NavigationMode::New;

    /// The parameter when it is a T, or else a default T: the empty GUID, a null Ref.
    template <class T>
    T ParameterAs() const
    {
        const T* value = std::any_cast<T>(&Parameter);
        return value ? *value : T();
    }
};

/// Shows one page at a time and remembers the way back. Every arrival, also through the history, makes a new page.
///
/// The page being left may take its time to agree, and further requests are ignored meanwhile. When it agrees at once,
/// the navigation is complete when the call returns.
class Frame : public QWidget
{
    Q_OBJECT

public:
    Frame();
    ~Frame() override;

    /// Tells every frame how to make the page with this id.
    template <class PageClass>
    static void Register(PageId id)
    {
        Register(id, [] { return std::unique_ptr<Page>(std::make_unique<PageClass>()); });
    }

    void Navigate(PageId page, std::any parameter = {}, Transition transition = Transition::Default);
    void GoBack();
    void GoForward();
    bool CanGoBack() const { return !_back.empty(); }
    bool CanGoForward() const { return !_forward.empty(); }

    /// Leaves the current page for none, if it agrees, and says whether it did.
    Task<bool> CloseAsync();

    Page* Content() const { return _page.get(); }
    PageId CurrentSourcePageType() const { return _current.Id; }
    Transition LastTransition() const { return _lastTransition; }
    bool IsInTransition() const;

    /// What the current page will be given when the history leads back to it.
    void SetCurrentParameter(std::any parameter) { _current.Parameter = std::move(parameter); }

    /// Called, in place of the navigation, when a page cannot be made. What it throws is reported to the user.
    std::function<void(PageId, std::exception_ptr)> NavigationFailed;

signals:
    /// The current page has agreed to be left.
    void Navigating(const Velq::NavigationEventArgs& e);
    void Navigated();

private:
    struct Entry
    {
        PageId Id;
        std::any Parameter;
    };

    static void Register(PageId id, std::function<std::unique_ptr<Page>()> factory);
    Task<bool> Go(Entry target, NavigationMode mode, Transition transition);
    void Remember(NavigationMode mode);
    void Release();
    void Present(const Ref<Page>& page, Transition transition);

    Ref<Page> _page;
    Entry _current;
    std::vector<Entry> _back;
    std::vector<Entry> _forward;
    Transition _lastTransition = Transition::Suppress;
    bool _leaving = false;
};

} // namespace Velq
