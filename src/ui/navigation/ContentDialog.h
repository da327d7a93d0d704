#pragma once

#include "core/Ref.h"
#include "core/RelayCommand.h"
#include "core/Task.h"
#include "ui/controls/Button.h"

namespace Velq {

enum class ContentDialogResult { None, Primary, Secondary };

/// A message or a question, shown over a window and awaited:
///
///     co_await ContentDialog{.Title = "Unable to save", .Content = reason, .CloseButtonText = "OK"}.ShowAsync(this);
///
/// A button without a text is left out. Escape answers None, like the close button.
struct ContentDialog
{
    QString Title;
    QString Content;
    QString PrimaryButtonText;
    QString SecondaryButtonText;
    QString CloseButtonText;
    /// With Danger, the focus starts on the last button, so that a stray Enter destroys nothing.
    ButtonKind PrimaryButtonKind = ButtonKind::Primary;
    Ref<ICommand> PrimaryButtonCommand;

    /// Shows it in the window of `over`; when that has none any more, in another one.
    Task<ContentDialogResult> ShowAsync(QWidget* over) const;
};

} // namespace Velq
