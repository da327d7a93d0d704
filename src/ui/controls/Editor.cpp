#include "ui/controls/Editor.h"

#include "core/Log.h"

#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace Velq {

void CommitFocusedEditor(const QWidget* widget)
{
    if (auto* editor = dynamic_cast<IEditor*>(widget->window()->focusWidget()))
        editor->Commit();
}

void SayNotUnderstood(QWidget* input, const QString& kept)
{
    Log::Information("Input not understood: " + input->objectName());
    // Typing is often ended by moving the focus on, and the focus arriving elsewhere would hide the tip at once.
    const QString message = kept.isEmpty() ? QString("That was not understood, so the box stays empty.")
                                           : QString("That was not understood, so %1 is kept.").arg(kept);
    QTimer::singleShot(0, input, [input, message] {
        QToolTip::showText(input->mapToGlobal(input->rect().bottomLeft()), message, input);
    });
}

} // namespace Velq
