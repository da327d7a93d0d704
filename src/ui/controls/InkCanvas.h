#pragma once

#include "core/Ref.h"
#include "platform/ink/InkStroke.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class QTouchEvent;

namespace Velq {

/// A white pad to write on with mouse, pen or finger.
class InkCanvas : public QWidget
{
    Q_OBJECT

public:
    /// The eraser takes away every stroke that it touches.
    enum class Tool { Pen, Eraser };

    InkCanvas();

    const Ref<InkStrokeContainer>& StrokeContainer() const { return _strokes; }
    void SetTool(Tool tool) { _tool = tool; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint() / 2; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// What is on the pad, from coming down to being lifted. There is one at a time, so a resting hand leaves no mark.
    struct Contact
    {
        enum class Kind { Mouse, Pen, Finger } By;
        Tool Holds;
        int FingerId = 0;
        InkStroke Path;
    };

    void OnTouch(const QTouchEvent& event);
    void Begin(Contact contact, QPointF position, double pressure);
    void Extend(Contact::Kind by, QPointF position, double pressure);
    void End(Contact::Kind by);
    void EraseAlong(QPointF from, QPointF to);

    /// Pixels to a unit of the pad.
    double Scale() const;
    QRectF Pad() const { return {{}, InkPadSize * Scale()}; }
    QPixmap PaintFinishedStrokes() const;

    const Ref<InkStrokeContainer> _strokes = New<InkStrokeContainer>();
    Tool _tool = Tool::Pen;
    std::optional<Contact> _contact;
    /// Null when out of date.
    QPixmap _finished;
};

} // namespace Velq
