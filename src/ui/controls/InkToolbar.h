#pragma once

#include <QWidget>

namespace Velq {

class InkCanvas;

/// Pen, eraser and clear, for one canvas.
class InkToolbar : public QWidget
{
public:
    explicit InkToolbar(InkCanvas* targetInkCanvas);
};

} // namespace Velq
