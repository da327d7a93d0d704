/*
 * Offers two exclusive tool buttons and a clear button, wired straight to one canvas. The canvas
 * is the context of each connection, so the clicks stop reaching it once it is destroyed.
 */
#include "ui/controls/InkToolbar.h"

#include "ui/Layout.h"
#include "ui/controls/Button.h"
#include "ui/controls/InkCanvas.h"

namespace Velq {

InkToolbar::InkToolbar(InkCanvas* targetInkCanvas)
{
    const auto toolButton = [targetInkCanvas](const char* name, const char* label, const char* icon,
                                              InkCanvas::Tool tool) {
        auto* button = Make<Button>(name, label, icon, ButtonKind::Subtle);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &Button::clicked, targetInkCanvas, [targetInkCanvas, tool] { targetInkCanvas->SetTool(tool); });
        return button;
    };
    auto* pen = toolButton("PenButton", "Pen", "edit", InkCanvas::Tool::Pen);
    auto* eraser = toolButton("EraserButton", "Eraser", "auto_fix_normal", InkCanvas::Tool::Eraser);
    auto* clear = Make<Button>("ClearButton", "Clear", "delete", ButtonKind::Subtle);
    setLayout(Row({pen, eraser, clear}, 4));
    // A click both checks the button and sets the canvas's tool; setChecked would not raise
    // clicked. It has to follow the connection made in toolButton.
    pen->click();

    connect(clear, &Button::clicked, targetInkCanvas, [targetInkCanvas, pen] {
        targetInkCanvas->StrokeContainer()->Clear();
        pen->click();
    });
}

} // namespace Velq
