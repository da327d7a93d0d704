#pragma once

#include "ui/Layout.h"

class QDropEvent;

namespace Velq {

/// Content on which something can be dropped, and that says what a drop would do.
class DropArea : public QWidget
{
    Q_OBJECT

public:
    explicit DropArea(const LayoutItem& content);

    /// Lays the caption over the content; an empty one takes it away. A highlight promises that the drop will be taken.
    void ShowFeedback(const QString& caption, bool highlighted);
    bool IsHighlighted() const { return _highlighted; }

signals:
    /// The drag is refused unless a handler highlights the area.
    void DragEnter(QDropEvent* event);
    void DragLeave();
    /// A handler that takes the drop accepts the event.
    void Drop(QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Cover;

    Cover* _cover;
    bool _highlighted = false;
};

} // namespace Velq
