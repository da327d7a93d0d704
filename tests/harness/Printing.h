#pragma once

#include "support/Testing.h"

#include <QStringList>

class QPrintDialog;

namespace Velq::Testing {

/// Waits for the print preview, presses Print, and sets the system's dialog to a PDF file, without accepting it.
QPrintDialog* OpenPrintDialog(const QString& pdfPath);
/// Presses the dialog's own Print button.
void AcceptPrintDialog(QPrintDialog* dialog);

/// Waits for the print preview, prints from it through the system's dialog into a new PDF file in the local folder,
/// and yields that file's path once it is written.
QString PrintPreviewToPdf();

/// The text of a PDF as pdftotext finds it, one line for each printed line, with single spaces between the words:
/// "Sub-Total $200.00 $0.00 $200.00". Empty lines are left out.
QStringList PdfLines(const QString& path);
/// The same, page by page.
QList<QStringList> PdfPages(const QString& path);

/// Runs one of Poppler's programs and yields what it wrote. Throws when it fails.
QString RunPdfTool(const QString& program, const QStringList& arguments);

} // namespace Velq::Testing
