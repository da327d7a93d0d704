/*
 * Finds or makes the print manager of a window, and runs the task that a listener puts into its
 * request.
 */
#include "print/job/PrintManager.h"

#include "print/job/PrintError.h"

#include <QWidget>

namespace Velq {

PrintManager::PrintManager(QWidget* window) : QObject(window) {}

PrintManager& PrintManager::GetForView(const QWidget& widget)
{
    auto* manager = widget.window()->findChild<PrintManager*>(QString(), Qt::FindDirectChildrenOnly);
    return *(manager ? manager : new PrintManager(widget.window()));
}

Task<> PrintManager::ShowPrintUIAsync()
{
    if (!_running.expired())
        throw PrintError(PrintError::Busy);
    PrintTaskRequest request;
    emit PrintTaskRequested(request);
    if (!request.Created)
        throw PrintError(PrintError::NothingToPrint);
    // Only a weak reference is kept, so the window is busy just as long as someone holds the task,
    // here the request in this coroutine.
    _running = request.Created;
    co_await request.Created->RunAsync(static_cast<QWidget*>(parent()));
}

} // namespace Velq
