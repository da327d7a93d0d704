/*
 * Asks the document's owner for pages by signal and takes what its handlers have delivered by the
 * time the emit returns.
 */
#include "print/job/PrintDocument.h"

#include "core/Error.h"

#include <QPageLayout>

namespace Velq {

PrintPageDescription PrintPageDescription::Of(const QPageLayout& layout, int resolution)
{
    // A point is 1/72 inch, so a Letter sheet of 612 by 792 points measures 816 by 1056 units.
    constexpr double unitsPerPoint = UnitsPerInch / 72.0;
    const QRectF sheet({}, QSizeF(layout.fullRectPoints().size()) * unitsPerPoint);
    return {sheet.size(), sheet - layout.margins(QPageLayout::Point) * unitsPerPoint, resolution, resolution};
}

std::vector<Drawing> PrintDocument::RequestPreview(const PrintPageDescription& paper)
{
    _previewPages.clear();
    emit Paginate(paper);
    for (int pageNumber = 1; pageNumber <= std::ssize(_previewPages); ++pageNumber)
        emit GetPreviewPage(pageNumber);
    return _previewPages;
}

std::vector<Drawing> PrintDocument::RequestPages(const PrintPageDescription& paper)
{
    emit Paginate(paper);
    emit AddPages();
    // Both fields are emptied before the check, so a failed request leaves nothing behind for the
    // next one.
    std::vector<Drawing> pages = std::exchange(_pages, {});
    if (!std::exchange(_isComplete, false) || pages.empty())
        throw InvalidOperationError("There is nothing to print.");
    return pages;
}

} // namespace Velq
