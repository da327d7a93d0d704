#pragma once

class QString;
class QWidget;

namespace Velq {

// Every input of the kit has `Value()`, `SetValue()` and the signal `Edited()`, which only the user's changes raise.
// That is all a two-way binding needs.

/// An input that keeps what is typed to itself until it loses the focus.
class IEditor
{
public:
    virtual ~IEditor() = default;

    /// Raises `Edited()` now if anything is pending.
    virtual void Commit() = 0;
};

/// Commits the editor that has the focus in `widget`'s window, so that a command sees what is on screen.
void CommitFocusedEditor(const QWidget* widget);

/// Tells the user, beside the input, that what was typed there was not understood and that `kept` stays.
void SayNotUnderstood(QWidget* input, const QString& kept);

} // namespace Velq
