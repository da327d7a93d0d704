#include "views/submit/DropArea.h"

#include "ui/theme/Paint.h"

#include <QDropEvent>
#include <QPainter>

namespace Velq {

class DropArea::Cover final : public QWidget
{
public:
    explicit Cover(DropArea* area)
        : QWidget(area), Caption(Make<TextBlock>("DragCaption", "", TextStyle::Subtitle)), _area(area)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setLayout(Column({Align(Card("", Caption), Qt::AlignCenter)}));
        hide();
    }

    TextBlock* const Caption;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool highlighted = _area->IsHighlighted();
        QColor wash = highlighted ? Theme::Soft(Tone::Accent) : Theme::Color(Tone::Ground);
        wash.setAlphaF(0.85F);
        QPainter painter(this);
        Paint::Box(painter, rect(), wash, highlighted ? Theme::Color(Tone::Accent) : QColor(), 2, 10);
    }

private:
    const DropArea* _area;
};

DropArea::DropArea(const LayoutItem& content)
{
    setLayout(Column({content}));
    // A text box would take a file as its address.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAcceptDrops(false);
    setAcceptDrops(true);
    _cover = new Cover(this);
}

void DropArea::ShowFeedback(const QString& caption, bool highlighted)
{
    _highlighted = highlighted;
    _cover->Caption->setText(caption);
    _cover->Caption->SetTone(highlighted ? Tone::Accent : Tone::Danger);
    _cover->setGeometry(rect());
    _cover->setVisible(!caption.isEmpty());
}

void DropArea::dragEnterEvent(QDragEnterEvent* event)
{
    emit DragEnter(event);
    // Even a refused drag is let in, or its leaving would not be reported and the caption would stay.
    event->setDropAction(_highlighted ? Qt::CopyAction : Qt::IgnoreAction);
    event->accept();
}

void DropArea::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(_highlighted ? Qt::CopyAction : Qt::IgnoreAction);
    event->setAccepted(_highlighted);
}

void DropArea::dragLeaveEvent(QDragLeaveEvent*)
{
    emit DragLeave();
}

void DropArea::dropEvent(QDropEvent* event)
{
    // Never a move: the source would delete its file.
    event->setDropAction(Qt::CopyAction);
    event->ignore();
    emit Drop(event);
}

} // namespace Velq
