#pragma once

#include "print/job/PrintManager.h"
#include "print/layout/PrintElement.h"

namespace Velq {

/// Connects a page to its window's printing: holds the sections to print, flows them onto whatever paper is chosen,
/// and tells the user when printing fails. Lengths are in 1/96 inch.
class PrintHelperAlt : public QObject
{
public:
    explicit PrintHelperAlt(QWidget* scenarioPage) : _scenarioPage(scenarioPage) {}

    /// The page must be in its window by now.
    virtual void RegisterForPrinting();
    /// Also closes a preview that is still open.
    virtual void UnregisterForPrinting();
    /// Nothing is laid out until the paper is known.
    virtual void PreparePrintContent(const std::vector<PrintElement>& sections) { _printContent = sections; }

    /// Shows the preview and the print dialog in the window of `over`, and ends when the job has. Never throws.
    static Task<> ShowPrintUIAsync(QWidget* over);

    /// Null until the first registration.
    const Ref<Velq::PrintDocument>& PrintDocument() const { return _printDocument; }

    // Of the last pagination. A margin is that of both sides together.
    const std::vector<Drawing>& Pages() const { return _pages; }
    double MarginWidth() const { return _marginWidth; }
    double MarginHeight() const { return _marginHeight; }
    double ContentWidth() const { return _printPageDescription.PageSize.width() - _marginWidth; }
    double ContentHeight() const { return _printPageDescription.PageSize.height() - _marginHeight; }

protected:
    virtual void PrintTaskRequested(PrintTaskRequest& request);

private:
    /// The least margin on each side, as a fraction of the page.
    static constexpr double ApplicationContentMarginLeft = 0.05;
    static constexpr double ApplicationContentMarginTop = 0.03;

    void PrintDocument_Paginate(const PrintPageDescription& paper);
    void PrintDocument_GetPreviewPage(int pageNumber);
    void PrintDocument_AddPages();

    void AddElement(const PrintElement& element);
    void AddPage();
    Drawing& LatestPage();
    /// The height that is still free on the latest page.
    double RoomLeft();

    QWidget* _scenarioPage;
    Ref<Velq::PrintDocument> _printDocument;
    QMetaObject::Connection _registration;
    std::weak_ptr<PrintTask> _printTask;
    std::vector<PrintElement> _printContent;
    PrintPageDescription _printPageDescription;
    /// Where the pages are built.
    std::vector<Drawing> _printCanvas;
    std::vector<Drawing> _pages;
    double _marginWidth = 0;
    double _marginHeight = 0;
};

} // namespace Velq
