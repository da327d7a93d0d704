/*
 * Asks a question with three buttons and stores the answer in Result, which is valid once
 * ShowAsync has been awaited.
 */
#include "views/SaveChangesDialog.h"

#include "ui/navigation/ContentDialog.h"

namespace Velq {

Task<> SaveChangesDialog::ShowAsync(QWidget* over)
{
    const ContentDialog dialog{.Title = Title,
                               .Content = Message,
                               .PrimaryButtonText = "Save",
                               .SecondaryButtonText = "Don't save",
                               .CloseButtonText = "Cancel"};
    switch (co_await dialog.ShowAsync(over)) {
    case ContentDialogResult::Primary:
        yesButton_Click();
        break;
    case ContentDialogResult::Secondary:
        noButton_Click();
        break;
    // Set explicitly although Cancel is the default, because the same object may be shown again
    // and would otherwise keep its earlier answer.
    case ContentDialogResult::None:
        cancelButton_Click();
        break;
    }
}

} // namespace Velq
