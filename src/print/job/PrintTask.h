#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "print/job/PrintDocument.h"

#include <QPointer>

class QPrinter;

namespace Velq {

class DialogOverlay;

enum class PrintTaskCompletion { Abandoned, Canceled, Failed, Submitted };

/// One print job: the preview, then the system's print dialog, then the output.
class PrintTask : public QObject
{
    Q_OBJECT

public:
    explicit PrintTask(QString title) : _title(std::move(title)) {}

    /// The answer to SourceRequested.
    void SetSource(Ref<PrintDocument> source) { _source = std::move(source); }

    /// Ends with Completed. Throws instead when the preview cannot be shown.
    Task<> RunAsync(QWidget* window);
    /// Closes the preview and the print dialog.
    void Abandon();

signals:
    void SourceRequested();
    void Completed(Velq::PrintTaskCompletion completion);

private:
    void ShowPreview(QWidget* window);
    void ShowPrintDialog();

    QString _title;
    Ref<PrintDocument> _source;
    Ref<QPrinter> _printer;
    QPointer<DialogOverlay> _preview;
    PrintTaskCompletion _completion = PrintTaskCompletion::Canceled;
};

} // namespace Velq
