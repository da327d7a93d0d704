#pragma once

#include "core/Task.h"

class QWidget;

namespace Velq {

enum class SaveChangesDialogResult { Save = 0, DontSave = 1, Cancel = 2 };

/// Asks whether to save, drop or keep unsaved changes. Set its texts, await ShowAsync, then read Result.
class SaveChangesDialog
{
public:
    QString Title;
    QString Message = "You have unsaved changes that will be lost. Would you like to save your changes?";
    SaveChangesDialogResult Result = SaveChangesDialogResult::Cancel;

    Task<> ShowAsync(QWidget* over);

private:
    void yesButton_Click() { Result = SaveChangesDialogResult::Save; }
    void noButton_Click() { Result = SaveChangesDialogResult::DontSave; }
    void cancelButton_Click() { Result = SaveChangesDialogResult::Cancel; }
};

} // namespace Velq
