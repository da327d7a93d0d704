/*
 * Shows a dialog over an application window and turns the button that closes it into an awaited
 * result. ShowAsync picks the window; Show builds the overlay, then suspends until it closes. A
 * button stores its answer before closing, so Escape or the loss of the window leaves None.
 */
#include "ui/navigation/ContentDialog.h"

#include "ui/navigation/AppWindow.h"
#include "ui/navigation/DialogOverlay.h"

#include <QAccessible>
#include <QApplication>

namespace Velq {
namespace {

AppWindow* WindowFor(QWidget* over)
{
    QWidgetList candidates = QApplication::topLevelWidgets();
    candidates.prepend(QApplication::activeWindow());
    // Prepended last, so the window of `over` is tried first, then the active one, then the rest.
    // Null entries fail the cast and are skipped.
    candidates.prepend(over ? over->window() : nullptr);
    for (QWidget* candidate : candidates) {
        if (auto* window = qobject_cast<AppWindow*>(candidate); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Takes the dialog by value, since the coroutine can outlive the object that ShowAsync was called
// on.
Task<ContentDialogResult> Show(ContentDialog dialog, AppWindow* window)
{
    if (!window)
        co_return ContentDialogResult::None;

    auto* buttons = Row({Stretch()});
    auto* overlay = new DialogOverlay(window,
                                      Column({
                                          Make<TextBlock>("DialogTitle", dialog.Title, TextStyle::Figure)->Wrapped(),
                                          Make<TextBlock>("DialogContent", dialog.Content)->Wrapped(),
                                          Padded(buttons, {0, Theme::Gap, 0, 0}),
                                      }),
                                      66 * Theme::Gap);

    ContentDialogResult result = ContentDialogResult::None;
    std::vector<Button*> shown;
    const auto offer = [&](const char* name, const QString& text, ButtonKind kind, ContentDialogResult answer) {
        if (text.isEmpty())
            return;
        Button* button = shown.emplace_back(Make<Button>(name, text, "", kind));
        button->setMinimumWidth(12 * Theme::Gap);
        buttons->addWidget(button);
        button->show();
        QObject::connect(button, &Button::clicked, overlay, [&result, overlay, answer] {
            // A hidden overlay has already been closed. A late click must not change the answer,
            // nor write to `result` once the coroutine may have ended.
            if (overlay->isHidden())
                return;
            result = answer;
            overlay->Close();
        });
    };
    offer("PrimaryButton", dialog.PrimaryButtonText, dialog.PrimaryButtonKind, ContentDialogResult::Primary);
    offer("SecondaryButton", dialog.SecondaryButtonText, ButtonKind::Normal, ContentDialogResult::Secondary);
    // With no other button, as in a plain message with just "OK", this one gets the primary look.
    offer("CloseButton", dialog.CloseButtonText, shown.empty() ? ButtonKind::Primary : ButtonKind::Normal,
          ContentDialogResult::None);
    if (!shown.empty())
        (dialog.PrimaryButtonKind == ButtonKind::Danger ? shown.back() : shown.front())->setFocus();

    overlay->setAccessibleName(dialog.Title);
    overlay->setAccessibleDescription(dialog.Content);
    QAccessibleEvent announcement(overlay, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&announcement);

    // The overlay may be gone after this, so only the coroutine's own variables are used from here
    // on.
    co_await overlay->WhenClosed();
    if (result == ContentDialogResult::Primary && dialog.PrimaryButtonCommand)
        dialog.PrimaryButtonCommand->Execute();
    co_return result;
}

} // namespace

Task<ContentDialogResult> ContentDialog::ShowAsync(QWidget* over) const
{
    return Show(*this, WindowFor(over));
}

} // namespace Velq
