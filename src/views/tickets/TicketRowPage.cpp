/*
 * Gives the row editors their common frame and runs save, cancel and remove. All three go through
 * one helper, which lets one operation run at a time, locks the form meanwhile, and closes the
 * window on success or reopens the form on failure. A save is first checked for a refusal, which
 * is shown under the form instead of starting the operation.
 */
#include "views/tickets/TicketRowPage.h"

#include "services/App.h"
#include "ui/navigation/AppWindow.h"
#include "views/Prompts.h"

namespace Velq {

void TicketRowPageBase::ComposeEditor(const QString& title, const QString& noun, const LayoutItem& form,
                                      QWidget* firstInput)
{
    _noun = noun;
    _firstInput = firstInput;
    _form = Panel(form, "RowForm");
    _problem = Make<TextBlock>("RowProblem", "", TextStyle::Strong, Tone::Danger)->Wrapped();

    mainCommandBar = Make<CommandBar>("mainCommandBar");
    auto* save = Make<Button>("SaveLineButton", "Save", "save", ButtonKind::Primary);
    auto* cancel = Make<Button>("CancelLineButton", "Cancel", "close");
    auto* remove = Make<Button>("RemoveLineButton", "Remove", "delete");
    _windowButtons = Panel(Padded(Row({remove, Stretch(), save, cancel}), QMargins(3, 0, 3, 2) * Theme::Gap));

    Compose({
        .Heading = Title(title),
        .Commands = mainCommandBar,
        .Body = Column({_form, _problem}, 12),
        .Footer = _windowButtons,
    });
    _problem->hide();

    // Each action has a button in the footer and one in the command bar, both with the same
    // handler, as showEvent() shows one set and hides the other.
    for (Button* button : {save, mainCommandBar->Add("SaveLineButton", "Save", "save", ButtonKind::Primary)})
        OnClick(button, &TicketRowPageBase::SaveLine_Click);
    for (Button* button : {cancel, mainCommandBar->Add("CancelLineButton", "Cancel", "close")})
        OnClick(button, &TicketRowPageBase::CancelLine_Click);
    for (Button* button : {remove, mainCommandBar->Add("RemoveLineButton", "Remove", "delete")})
        OnClick(button, &TicketRowPageBase::RemoveLine_Click);
}

void TicketRowPageBase::showEvent(QShowEvent* event)
{
    // In the main window the commands are where every page has them; a window of its own ends in them, like a dialog.
    const auto* host = qobject_cast<AppWindow*>(window());
    const bool ownWindow = host && host->Id() != App::Current().MainViewId;
    mainCommandBar->setVisible(!ownWindow);
    _windowButtons->setVisible(ownWindow);
    AppWindowPage::showEvent(event);
}

void TicketRowPageBase::ShowProblem(const QString& problem)
{
    _problem->setText(problem);
    _problem->setVisible(!problem.isEmpty());
}

void TicketRowPageBase::RecheckRefusal()
{
    // A message on screen is replaced or taken down, but none appears before a save was tried.
    // isHidden() asks about the label itself, whereas isVisible() is also false while the page is
    // not shown.
    if (!_problem->isHidden())
        ShowProblem(Editor().Refusal());
}

Task<> TicketRowPageBase::SaveLine_Click()
{
    const QString refusal = Editor().Refusal();
    // Shown even when empty, which clears the refusal of an earlier attempt.
    ShowProblem(refusal);
    if (refusal.isEmpty())
        co_await RunAndClose([this]() -> Task<> { co_await Editor().SaveItem(); }, "save", "saving");
}

Task<> TicketRowPageBase::CancelLine_Click()
{
    return RunAndClose([this] { return Editor().ResetItem(); }, "cancel", "reloading");
}

Task<> TicketRowPageBase::RemoveLine_Click()
{
    return RunAndClose([this] { return Editor().RemoveItem(); }, "remove", "removing");
}

// Takes the operation by value, so its closure lives in this coroutine's frame for as long as the
// task it started.
Task<> TicketRowPageBase::RunAndClose(std::function<Task<>()> operation, QString verb, QString doing)
{
    if (std::exchange(_busy, true))
        co_return;
    // Whatever was typed while the store is busy would vanish with the window.
    setFocus();
    _form->setEnabled(false);
    const QString firstLine = "There was an error " + doing + " this " + _noun + ":";
    if (co_await Prompts::Attempt(this, operation(), "Unable to " + verb, firstLine)) {
        // Set before closing, so that IsBusy() is already false by then. _busy stays true, and a
        // further click starts nothing.
        _done = true;
        CloseWindow();
        co_return;
    }
    // Enabled first, since a disabled input cannot take the focus.
    _form->setEnabled(true);
    FocusFirstInput();
    _busy = false;
}

} // namespace Velq
