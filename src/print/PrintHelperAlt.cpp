/*
 * Flows the prepared sections onto pages and serves these to the preview and the printer.
 * Registration connects a new document and the window's print manager to this helper. Each
 * Paginate event then sets the margins for the paper, builds the pages in _printCanvas and copies
 * them to _pages, from which the other two document events are answered.
 */
#include "print/PrintHelperAlt.h"

#include "core/Log.h"
#include "print/job/PrintError.h"
#include "services/App.h"

namespace Velq {
namespace {

/// Lets a section fit that fills its page exactly, however the sums were rounded.
constexpr double Tolerance = 1e-6;
/// A section that runs over several pages does not begin with less than about three lines.
constexpr double LeastBeginning = 60;

void ReportPrintError(const std::exception_ptr& failure, int resultCode)
{
    Log::Error("Printing could not begin", failure);
    App::NotifyUser("Error printing: " + MessageOf(failure) + ", hr=" + QString::number(resultCode),
                    NotifyType::ErrorMessage);
}

} // namespace

void PrintHelperAlt::RegisterForPrinting()
{
    // Drops the connections of an earlier registration, so that a request is not answered twice.
    UnregisterForPrinting();
    _printDocument = New<Velq::PrintDocument>();
    connect(_printDocument.get(), &PrintDocument::Paginate, this, &PrintHelperAlt::PrintDocument_Paginate);
    connect(_printDocument.get(), &PrintDocument::GetPreviewPage, this, &PrintHelperAlt::PrintDocument_GetPreviewPage);
    connect(_printDocument.get(), &PrintDocument::AddPages, this, &PrintHelperAlt::PrintDocument_AddPages);
    _registration = connect(&PrintManager::GetForView(*_scenarioPage), &PrintManager::PrintTaskRequested, this,
                            &PrintHelperAlt::PrintTaskRequested);
}

void PrintHelperAlt::UnregisterForPrinting()
{
    if (!_printDocument)
        return;
    // The helper holds the task only weakly, so it may be gone by now.
    if (const Ref<PrintTask> task = _printTask.lock())
        task->Abandon();
    _printDocument->disconnect(this);
    disconnect(_registration);
    _printCanvas.clear();
}

Task<> PrintHelperAlt::ShowPrintUIAsync(QWidget* over)
{
    try {
        co_await PrintManager::GetForView(*over).ShowPrintUIAsync();
    } catch (const PrintError& error) {
        ReportPrintError(std::current_exception(), error.Code());
    } catch (...) {
        ReportPrintError(std::current_exception(), PrintError::Unexpected);
    }
}

void PrintHelperAlt::PrintTaskRequested(PrintTaskRequest& request)
{
    const Ref<PrintTask> task = request.CreatePrintTask("Velq Ticket Print");
    _printTask = task;
    // The lambda holds a plain pointer, since a Ref kept in the task's own connection would keep
    // the task alive for good.
    connect(task.get(), &PrintTask::SourceRequested, this, [this, task = task.get()] {
        // Not tied to this helper: a job that fails after its page was left is still reported.
        connect(task, &PrintTask::Completed, task, [](PrintTaskCompletion completion) {
            if (completion == PrintTaskCompletion::Failed)
                App::NotifyUser("Failed to print.", NotifyType::ErrorMessage);
        });
        task->SetSource(_printDocument);
    });
}

void PrintHelperAlt::PrintDocument_Paginate(const PrintPageDescription& paper)
{
    _printPageDescription = paper;
    const QSizeF page = paper.PageSize;
    // The printer's unprintable border counts only where it exceeds the least margin. On paper 816
    // wide with 768 imageable, 816 * 0.05 * 2 = 81.6 wins over 48. Both margins must be set before
    // AddElement, which measures by them.
    _marginWidth =
        std::max(page.width() - paper.ImageableRect.width(), page.width() * ApplicationContentMarginLeft * 2);
    _marginHeight =
        std::max(page.height() - paper.ImageableRect.height(), page.height() * ApplicationContentMarginTop * 2);

    _printCanvas.clear();
    for (const PrintElement& element : _printContent)
        AddElement(element);
    _pages = _printCanvas;
    _printDocument->SetPreviewPageCount(int(_pages.size()));
}

void PrintHelperAlt::PrintDocument_GetPreviewPage(int pageNumber)
{
    // Page numbers start at 1, and a number outside the last pagination is ignored.
    if (pageNumber >= 1 && pageNumber <= std::ssize(_pages))
        _printDocument->SetPreviewPage(pageNumber, _pages[pageNumber - 1]);
}

void PrintHelperAlt::PrintDocument_AddPages()
{
    for (const Drawing& page : _pages)
        _printDocument->AddPage(page);
    _printDocument->AddPagesComplete();
}

void PrintHelperAlt::AddElement(const PrintElement& element)
{
    Drawing item = element.Arrange(ContentWidth());
    if (item.Height > RoomLeft()) {
        // Compares with the room on a fresh page. With a page height of 1056 and a margin of
        // 63.36, that is 992.64 - 63.36 = 929.28. What fits there moves on whole. Anything taller
        // starts here, unless too little room is left below earlier marks.
        const bool fitsOnAPage = item.Height <= ContentHeight() - _marginHeight + Tolerance;
        if (fitsOnAPage || (RoomLeft() < LeastBeginning && !LatestPage().Marks.empty()))
            AddPage();
    }
    while (item.Height > RoomLeft() && !item.Marks.empty()) {
        LatestPage().Append(item.CutTop(RoomLeft()), _marginWidth / 2);
        // Adds a page only when something is left over, so the last cut leaves no blank page
        // behind.
        if (!item.Marks.empty())
            AddPage();
    }
    LatestPage().Append(item, _marginWidth / 2);
}

void PrintHelperAlt::AddPage()
{
    // A new page starts with its top padding already used up.
    _printCanvas.push_back({.Height = _marginHeight / 2});
}

// Makes the first page on demand, so Paginate can start from an empty canvas. The reference holds
// only until the next AddPage, which may move the pages in memory.
Drawing& PrintHelperAlt::LatestPage()
{
    if (_printCanvas.empty())
        AddPage();
    return _printCanvas.back();
}

double PrintHelperAlt::RoomLeft()
{
    // The page's padding counts against the content height, although that has the margins taken off already.
    return ContentHeight() - (LatestPage().Height + _marginHeight / 2) + Tolerance;
}

} // namespace Velq
