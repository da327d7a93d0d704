/*
 * Sets up a printer, puts a document's pages in their final order, and paints them to the print
 * queue or into a PDF. SendAsync asks the document for pages on the paper that the printer has by
 * then. A file name leads through AsPdf and Save, otherwise the sheets go straight to the printer.
 * Paint serves both ways.
 */
#include "print/job/PrintOutput.h"

#include "core/Error.h"
#include "core/Format.h"
#include "core/Worker.h"

#include <QBuffer>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace Velq::PrintOutput {
namespace {

QPageSize CustomaryPaper()
{
    const QLocale::Territory country = Format::Culture().territory();
    const bool usesLetter =
        country == QLocale::UnitedStates || country == QLocale::Canada || country == QLocale::Mexico;
    return usesLetter ? QPageSize::Letter : QPageSize::A4;
}

/// The sheets as they are to come out, with the copies that the printer does not make by itself.
std::vector<Drawing> InPrintOrder(std::vector<Drawing> pages, const QPrinter& printer)
{
    // Reversed before copying, so that each collated set comes out last page first.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    const std::size_t copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    std::vector<Drawing> sheets;
    // Three pages in two copies come out as 1 2 3 1 2 3 when collated, by index % 3, and as 1 1 2
    // 2 3 3 otherwise, by index / 2.
    for (std::size_t index = 0; index < copies * pages.size(); ++index)
        sheets.push_back(pages[printer.collateCopies() ? index % pages.size() : index / copies]);
    return sheets;
}

/// The device's origin must be the corner of the sheet.
void Paint(const std::vector<Drawing>& sheets, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Error("The printer did not take the job.");
    // A device with 600 dots per inch gets a factor of 600 / 96 = 6.25.
    painter.scale(device.logicalDpiX() / double(PrintPageDescription::UnitsPerInch),
                  device.logicalDpiY() / double(PrintPageDescription::UnitsPerInch));
    for (const Drawing& sheet : sheets) {
        // The painter begins on an open page, so only the later sheets ask for a new one.
        if (&sheet != &sheets.front() && !device.newPage())
            throw Error("The printer did not take a page.");
        sheet.Paint(painter);
    }
    if (!painter.end())
        throw Error("The printer did not finish the job.");
}

QByteArray AsPdf(const std::vector<Drawing>& sheets, const QPrinter& printer)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    // Without margins the writer's origin is the corner of the sheet, as Paint needs it.
    writer.setPageLayout({printer.pageLayout().pageSize(), printer.pageLayout().orientation(), {}});
    Paint(sheets, writer);
    return buffer.data();
}

void Save(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // Only commit puts the new content in place, so a failed write leaves an existing file as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QString("%1 could not be written: %2").arg(path, file.errorString()));
}

/// Qt hands the job to CUPS and ignores the answer, but the CUPS library that it loaded remembers it.
void CheckQueueTookTheJob()
{
    constexpr int firstIppError = 0x0400;
    QLibrary cups("cups", 2);
    const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto reason = reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
    // When either function cannot be found, the job counts as accepted.
    if (status && reason && status() >= firstIppError)
        throw Error("The print queue refused the job: " + QString::fromUtf8(reason()));
}

} // namespace

Ref<QPrinter> DefaultPrinter(const QString& jobName)
{
    auto printer = New<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    printer->setCreator("Velq");
    // QPrinter starts out on A4, whatever the printer holds.
    const QPageSize loaded = QPrinterInfo(*printer).defaultPageSize();
    printer->setPageSize(loaded.isValid() ? loaded : CustomaryPaper());
    return printer;
}

PrintPageDescription PaperOf(const QPrinter& printer)
{
    return PrintPageDescription::Of(printer.pageLayout(), printer.resolution());
}

Task<> SendAsync(Ref<PrintDocument> document, Ref<QPrinter> printer)
{
    const std::vector<Drawing> sheets = InPrintOrder(document->RequestPages(PaperOf(*printer)), *printer);
    // The PDF is painted on the calling thread; the worker gets only the finished bytes.
    if (const QString path = printer->outputFileName(); !path.isEmpty()) {
        // QPrinter could write the file, but would not notice a full disk.
        co_await Worker::Shared().Run([path, pdf = AsPdf(sheets, *printer)] { Save(path, pdf); });
        co_return;
    }
    // Moves the origin from the printable area to the corner of the sheet, before a painter
    // begins.
    printer->setFullPage(true);
    Paint(sheets, *printer);
    CheckQueueTookTheJob();
}

} // namespace Velq::PrintOutput
