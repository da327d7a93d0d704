#pragma once

#include "core/Task.h"

class QWidget;

/// The dialogs that every page that saves has in common.
namespace Velq::Prompts {

/// Awaits `work` and says whether it succeeded. When it did not, logs why and shows a dialog with `title`, then
/// `firstLine` over the failure's message, and waits until that is closed.
Task<bool> Attempt(QWidget* page, Task<> work, QString title, QString firstLine);

/// Asks about the unsaved changes of `subject` ("Ticket # 17-10002") and says whether the page may be left. `save` says
/// whether it succeeded; if not, the page stays, with its changes.
Task<bool> MayLeave(QWidget* page, QString subject, std::function<Task<bool>()> save);

} // namespace Velq::Prompts
