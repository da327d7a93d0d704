#pragma once

#include <QPointer>
#include <QScrollBar>

namespace Velq {

/// Lets a finger drag whatever scrolls in one window, starting on any control. Qt's own QScroller leaks a gesture
/// recogniser for every widget that it is given, which a page that is opened all day cannot afford.
class TouchScrolling : public QObject
{
    Q_OBJECT

public:
    /// For a window that has been shown, and so has a native window to watch. A second call does nothing.
    static void Enable(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TouchScrolling(QWidget* window);

    QWidget* _window;
    QPointer<QScrollBar> _bar;
    int _startY = 0;
    int _startValue = 0;
    bool _dragging = false;
};

} // namespace Velq
