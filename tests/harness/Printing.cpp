/*
 * Prints from the preview into a PDF and reads the result back as text. PrintPreviewToPdf chooses
 * a new path, sets the system's dialog to it, accepts, and waits for the file; PdfPages splits
 * what pdftotext makes of such a file, and PdfLines joins the pages. A printout that never appears
 * and a tool that fails both raise an exception.
 */
#include "harness/Printing.h"

#include "harness/Driver.h"
#include "platform/LocalFolder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>

namespace Velq::Testing {

QPrintDialog* OpenPrintDialog(const QString& pdfPath)
{
    Click("PreviewPrintButton");
    auto* dialog = Find<QPrintDialog>("PrintDialog");
    // The file is the last entry, after any printers.
    auto* printers = Find<QComboBox>("printers", dialog);
    printers->setCurrentIndex(printers->count() - 1);
    // Not typed: that brings up a list of completions, at a moment of its own, which takes the next click or key.
    Find<QLineEdit>("filename", dialog)->setText(pdfPath);
    return dialog;
}

void AcceptPrintDialog(QPrintDialog* dialog)
{
    Click(dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)->button(QDialogButtonBox::Ok));
}

QString PrintPreviewToPdf()
{
    // Counts across all tests of the process, so an earlier printout can't satisfy the wait for
    // this one.
    static int count = 0;
    const QString path = LocalFolder::FilePath(QString("printout-%1.pdf").arg(++count));
    AcceptPrintDialog(OpenPrintDialog(path));
    if (!Eventually([&] { return QFile::exists(path); }))
        throw std::runtime_error("The printout was never written.");
    Settle();
    return path;
}

QStringList PdfLines(const QString& path)
{
    QStringList lines;
    for (const QStringList& page : PdfPages(path))
        lines += page;
    return lines;
}

QList<QStringList> PdfPages(const QString& path)
{
    // The last form feed is chopped off, or the split would add an empty page: "A\fB\f" becomes
    // "A" and "B".
    QList<QStringList> pages;
    // Every page ends in a form feed.
    for (const QString& text : RunPdfTool("pdftotext", {"-layout", path, "-"}).chopped(1).split('\f')) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : text.split('\n'))
            lines += line.simplified();
        lines.removeAll(QString());
    }
    return pages;
}

QString RunPdfTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Waits without a time limit; a program that can't be started fails here too.
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + tool.readAllStandardError()).toStdString());
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace Velq::Testing
