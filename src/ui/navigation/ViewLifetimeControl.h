#pragma once

#include "core/BindableBase.h"
#include "core/Ref.h"
#include "ui/navigation/AppWindow.h"

namespace Velq {

/// Keeps one secondary window alive while anything uses it, and says once when the last user is done. The user closing
/// the window ends one use. After the release, any further use throws InvalidOperationError.
///
/// All windows share the GUI thread, so nothing here takes a lock.
class ViewLifetimeControl : public BindableBase
{
    Q_OBJECT

public:
    /// Takes the window over; it is deleted with the control.
    static Ref<ViewLifetimeControl> CreateForCurrentView(std::unique_ptr<AppWindow> newWindow);
    ~ViewLifetimeControl() override;

    AppWindow& Window() const { return *window; }
    DispatcherQueue Dispatcher() const { return dispatcherQueue; }
    int Id() const { return window->Id(); }
    bool IsReleased() const { return released; }

    QString Title() const { return title; }
    void SetTitle(const QString& value) { Set(title, value, "Title"); }

    /// Both give the new number of users. At zero the release follows on a later turn of the event loop, unless
    /// somebody starts again first.
    int StartViewInUse();
    int StopViewInUse();

    using ViewReleasedHandler = std::function<void(ViewLifetimeControl& sender)>;

    /// Subscribes for as long as `owner` lives, or until the connection is disconnected.
    QMetaObject::Connection Released(const QObject* owner, ViewReleasedHandler handler);

signals:
    void InternalReleased(QPrivateSignal);

private:
    explicit ViewLifetimeControl(std::unique_ptr<AppWindow> newWindow);

    void ViewConsolidated();
    void FinalizeRelease();
    void RequireAlive() const;

    int refCount = 0;
    bool released = false;
    QString title;
    std::unique_ptr<AppWindow> window;
};

} // namespace Velq
