#pragma once

#include "print/layout/Drawing.h"

#include <QObject>
#include <QRectF>

class QPageLayout;

namespace Velq {

/// The paper that pages are made for. Lengths are in 1/96 inch, whatever the printer's resolution.
struct PrintPageDescription
{
    static constexpr int UnitsPerInch = 96;

    QSizeF PageSize;
    /// The part of the sheet that the printer can reach.
    QRectF ImageableRect;
    int DpiX = UnitsPerInch;
    int DpiY = UnitsPerInch;

    static PrintPageDescription Of(const QPageLayout& layout, int resolution);
};

/// Stands between a print job, which asks for pages, and the document's owner, who answers its signals with them.
class PrintDocument : public QObject
{
    Q_OBJECT

public:
    std::vector<Drawing> RequestPreview(const PrintPageDescription& paper);
    /// Throws InvalidOperationError unless the owner has delivered all pages.
    std::vector<Drawing> RequestPages(const PrintPageDescription& paper);

    // The owner's answers.
    void SetPreviewPageCount(int count) { _previewPages.assign(count, {}); }
    void SetPreviewPage(int pageNumber, const Drawing& page) { _previewPages.at(pageNumber - 1) = page; }
    void AddPage(const Drawing& page) { _pages.push_back(page); }
    void AddPagesComplete() { _isComplete = true; }

signals:
    void Paginate(const Velq::PrintPageDescription& paper);
    /// Counting from 1.
    void GetPreviewPage(int pageNumber);
    void AddPages();

private:
    std::vector<Drawing> _previewPages;
    std::vector<Drawing> _pages;
    bool _isComplete = false;
};

} // namespace Velq
