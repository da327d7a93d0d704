#pragma once

#include "core/Task.h"
#include "ui/Layout.h"

#include <QPointer>

namespace Velq {

/// A card over a dimmed window, which gets neither mouse nor keyboard until the card is gone. See ContentDialog.
class DialogOverlay : public QWidget
{
    Q_OBJECT

public:
    DialogOverlay(QWidget* window, const LayoutItem& content, int width);
    ~DialogOverlay() override;

    /// Ends when the overlay is closed, by Close or Escape, or goes with its window.
    Task<> WhenClosed() const { return _closed.Wait(); }
    void Close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> _focusBefore;
    Completion<> _closed;
};

} // namespace Velq
