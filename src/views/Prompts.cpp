/*
 * Shows the dialogs around saving and turns their outcome into a bool that the caller can act on.
 * Attempt reports a failure of the awaited work as false instead of letting it through; MayLeave
 * passes on the result of the save it was given.
 */
#include "views/Prompts.h"

#include "core/Log.h"
#include "ui/navigation/ContentDialog.h"
#include "views/SaveChangesDialog.h"

namespace Velq::Prompts {

Task<bool> Attempt(QWidget* page, Task<> work, QString title, QString firstLine)
{
    // A catch block may not contain co_await, so the exception is kept here and the dialog is
    // awaited after the block.
    std::exception_ptr failure;
    try {
        co_await work;
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    Log::Error(title, failure);
    const ContentDialog dialog{
        .Title = title, .Content = firstLine + '\n' + MessageOf(failure), .CloseButtonText = "OK"};
    co_await dialog.ShowAsync(page);
    co_return false;
}

Task<bool> MayLeave(QWidget* page, QString subject, std::function<Task<bool>()> save)
{
    SaveChangesDialog dialog;
    dialog.Title = "Save changes to " + subject + "?";
    dialog.Message = subject + " has unsaved changes that will be lost. Do you want to save your changes?";
    co_await dialog.ShowAsync(page);
    // Save answers with the result of the save itself, Don't save with true, and Cancel with
    // false.
    if (dialog.Result == SaveChangesDialogResult::Save)
        co_return co_await save();
    co_return dialog.Result == SaveChangesDialogResult::DontSave;
}

} // namespace Velq::Prompts
