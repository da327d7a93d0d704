/*
 * Text inputs that hold an edit back until the moment chosen for handing it over. A user's change
 * sets _pending; the change itself, a loss of focus or, in a single line, Enter then clears it and
 * emits Edited once for the edits gathered so far. SetValue is for code: it drops a pending edit
 * and emits nothing.
 */
#include "ui/controls/TextBox.h"

#include "ui/theme/Theme.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

namespace Velq {
namespace {

class PredicateValidator final : public QValidator
{
public:
    PredicateValidator(std::function<bool(const QString&)> accepts, const QString& shown, QObject* parent)
        : QValidator(parent), _accepts(std::move(accepts)), _shown(shown)
    {}

    State validate(QString& text, int&) const override
    {
        if (_accepts(text))
            return Acceptable;
        // Stored text may break the rule. Once QLineEdit holds invalid text it lets anything be typed, so that text,
        // and what deleting from either end leaves of it, only count as unfinished.
        return !_accepts(_shown) && _shown.contains(text) ? Intermediate : Invalid;
    }

private:
    std::function<bool(const QString&)> _accepts;
    // A reference to the box's own field, so that the text of a later SetValue is seen here.
    const QString& _shown;
};

} // namespace

TextBox::TextBox(WriteBack moment) : _moment(moment)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        _pending = true;
        if (_moment == WriteBack::OnEveryChange)
            HandOver();
    });
}

void TextBox::SetValue(const Text& value)
{
    _pending = false;
    // Set before setText, because the validator compares the incoming text with it.
    _shown = value.OrEmpty();
    // Leaves the cursor and the undo history alone when nothing changes.
    if (text() == _shown)
        return;
    setText(_shown);
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::Commit()
{
    if (_moment != WriteBack::OnPurpose)
        HandOver();
}

void TextBox::HandOver()
{
    // Cleared before the signal, so that a handler which commits again does not emit twice.
    if (std::exchange(_pending, false))
        emit Edited();
}

void TextBox::SetBeforeTextChanging(std::function<bool(const QString&)> accepts)
{
    setValidator(new PredicateValidator(std::move(accepts), _shown, this));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        HandOver();
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Other reasons, such as a popup or a switch to another window, do not mean that the user is
    // done, so Commit then holds back the text of an OnPurpose box.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
        HandOver();
    else
        Commit();
}

TextArea::TextArea(int lines, WriteBack moment)
{
    setTabChangesFocus(true);
    setViewportMargins(7, 5, 7, 5);
    viewport()->setAutoFillBackground(false);
    setFixedHeight(lines * fontMetrics().lineSpacing() + 3 * Theme::Gap);
    connect(this, &QPlainTextEdit::textChanged, this, [this, moment] {
        // setPlainText fires textChanged too; _showing keeps that from counting as an edit.
        _pending = !_showing;
        if (moment == WriteBack::OnEveryChange)
            Commit();
    });
}

void TextArea::SetValue(const Text& value)
{
    const QScopedValueRollback showing(_showing, true);
    _pending = false;
    if (toPlainText() != value.OrEmpty())
        setPlainText(value.OrEmpty());
}

void TextArea::Commit()
{
    if (std::exchange(_pending, false))
        emit Edited();
}

void TextArea::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    Commit();
}

} // namespace Velq
