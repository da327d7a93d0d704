#pragma once

#include "print/job/PrintTask.h"

namespace Velq {

/// Whoever has something to print puts a task in here.
struct PrintTaskRequest
{
    Ref<PrintTask> Created;

    Ref<PrintTask> CreatePrintTask(const QString& title) { return Created = New<PrintTask>(title); }
};

/// The printing of one window, one job at a time.
class PrintManager : public QObject
{
    Q_OBJECT

public:
    /// That of the widget's window, which owns it.
    static PrintManager& GetForView(const QWidget& widget);

    /// Asks for a task and runs it to its end. Throws PrintError when there is none, or another one is running.
    Task<> ShowPrintUIAsync();

signals:
    void PrintTaskRequested(Velq::PrintTaskRequest& request);

private:
    explicit PrintManager(QWidget* window);

    std::weak_ptr<PrintTask> _running;
};

} // namespace Velq
