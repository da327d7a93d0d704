/*
 * Carries one print job from its preview to its output. RunAsync gets the document through a
 * signal, shows the preview and waits until it closes. Meanwhile the other methods steer it only
 * by setting _completion and closing the preview. The value starts as Canceled, so a preview that
 * closes without either having set it prints nothing.
 */
#include "print/job/PrintTask.h"

#include "core/Log.h"
#include "print/job/PrintError.h"
#include "print/job/PrintOutput.h"
#include "print/job/PrintPreview.h"
#include "ui/navigation/DialogOverlay.h"

#include <QAccessible>
#include <QPrintDialog>
#include <QPrinter>

namespace Velq {

Task<> PrintTask::RunAsync(QWidget* window)
{
    emit SourceRequested();
    if (!_source)
        throw PrintError(PrintError::NothingToPrint);
    _printer = PrintOutput::DefaultPrinter(_title);
    ShowPreview(window);
    co_await _preview->WhenClosed();

    if (_completion == PrintTaskCompletion::Submitted) {
        try {
            co_await PrintOutput::SendAsync(_source, _printer);
        } catch (...) {
            // The error goes no further: listeners learn of it from Completed, with Failed as the
            // outcome.
            Log::Error("The print job failed", std::current_exception());
            _completion = PrintTaskCompletion::Failed;
        }
    }
    emit Completed(_completion);
}

void PrintTask::Abandon()
{
    // Once the preview has closed the outcome is settled, and a job on its way to the printer is
    // not called back.
    if (!_preview || _preview->isHidden())
        return;
    _completion = PrintTaskCompletion::Abandoned;
    if (auto* dialog = _preview->findChild<QPrintDialog*>())
        dialog->reject();
    _preview->Close();
}

void PrintTask::ShowPreview(QWidget* window)
{
    const PrintPageDescription paper = PrintOutput::PaperOf(*_printer);
    // A paper name such as "Letter / ANSI A" is cut to its first part.
    auto* sheets = Make<PrintPreview>("PrintPreview", _source->RequestPreview(paper), paper.PageSize,
                                      _printer->pageLayout().pageSize().name().section(" / ", 0, 0));
    _preview = new DialogOverlay(window, sheets, PrintPreview::DialogWidth(paper.PageSize));
    sheets->setFocus();
    connect(sheets, &PrintPreview::PrintClicked, this, &PrintTask::ShowPrintDialog);
    connect(sheets, &PrintPreview::CancelClicked, _preview, &DialogOverlay::Close);

    _preview->setAccessibleName("Print preview");
    QAccessibleEvent announcement(_preview, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&announcement);
}

void PrintTask::ShowPrintDialog()
{
    // The dialog writes the user's choices into _printer, the same object that SendAsync reads
    // afterwards.
    auto* dialog = new QPrintDialog(_printer.get(), _preview);
    dialog->setObjectName("PrintDialog");
    dialog->setWindowTitle(_title);
    // Choosing pages is left to the print queue, which then offers it by itself.
    dialog->setOption(QPrintDialog::PrintPageRange, false);
    // The dialog does not own its printer, and may outlive this task.
    connect(dialog, &QDialog::finished, dialog, [dialog, printer = _printer] { dialog->deleteLater(); });
    // Cancelling leads back to the preview.
    connect(dialog, &QDialog::accepted, this, [this] {
        // Set before closing, since RunAsync reads it as soon as the wait for the preview ends.
        _completion = PrintTaskCompletion::Submitted;
        _preview->Close();
    });
    dialog->open();
}

} // namespace Velq
