#include "ui/controls/Editor.h"

#include <QWidget>

namespace Velq {

void CommitFocusedEditor(const QWidget* widget)
{
    if (auto* editor = dynamic_cast<IEditor*>(widget->window()->focusWidget()))
        editor->Commit();
}

} // namespace Velq
