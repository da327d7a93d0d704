#pragma once

#include "core/Task.h"

#include <QWidget>

namespace Velq {

/// A top-level window: the main one, or one for a row editor, the signature or the price book.
class AppWindow : public QWidget
{
    Q_OBJECT

public:
    AppWindow();

    /// Unique in the process.
    int Id() const { return _id; }

    QWidget* Content() const { return _content; }
    /// Takes the widget over; the earlier one is deleted.
    void SetContent(QWidget* content);

    /// Asked before the window closes, and free to take its time. False keeps the window open.
    void SetCloseGuard(std::function<Task<bool>()> mayClose) { _mayClose = std::move(mayClose); }

    /// Shows the window and brings it to the front.
    void Activate();

    /// Where the keyboard may go: the topmost dialog, or else the whole window.
    QWidget& FocusScope();
    bool HasDialog() { return &FocusScope() != this; }

signals:
    void Closed();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Task<> CloseWhenAllowed(Task<bool> allowed);

    const int _id;
    QWidget* _content = nullptr;
    std::function<Task<bool>()> _mayClose;
    bool _closeAllowed = false;
};

} // namespace Velq
