#pragma once

#include "print/job/PrintDocument.h"

#include <QScrollArea>

namespace Velq {

/// The pages as white sheets, with the buttons that print or cancel. The content of a DialogOverlay.
class PrintPreview : public QWidget
{
    Q_OBJECT

public:
    PrintPreview(const std::vector<Drawing>& pages, QSizeF pageSize, const QString& paperName);

    /// The width of a dialog that shows such a sheet at its true size.
    static int DialogWidth(QSizeF pageSize);

signals:
    void PrintClicked();
    void CancelClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScrollArea* _sheets;
};

} // namespace Velq
