#pragma once

#include "core/Text.h"
#include "ui/controls/Editor.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace Velq {

/// When a text input hands its text over.
enum class WriteBack {
    OnFocusLoss,
    OnEveryChange,
    /// Only on Enter, Tab or a click elsewhere: for a one-line box whose half-typed text would do harm.
    OnPurpose,
};

/// One line of text. Enter counts as losing the focus.
class TextBox : public QLineEdit, public IEditor
{
    Q_OBJECT

public:
    explicit TextBox(WriteBack moment = WriteBack::OnFocusLoss);

    QString Value() const { return text(); }
    void SetValue(const Text& value);
    void Commit() override;

    /// A change that would give a text that `accepts` refuses does not happen.
    void SetBeforeTextChanging(std::function<bool(const QString& newText)> accepts);

signals:
    void Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void HandOver();

    const WriteBack _moment;
    QString _shown;
    bool _pending = false;
};

/// Several lines of plain text, `lines` high. Tab leaves it.
class TextArea : public QPlainTextEdit, public IEditor
{
    Q_OBJECT

public:
    explicit TextArea(int lines = 3, WriteBack moment = WriteBack::OnFocusLoss);

    QString Value() const { return toPlainText(); }
    void SetValue(const Text& value);
    void Commit() override;

signals:
    void Edited();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool _pending = false;
    bool _showing = false;
};

} // namespace Velq
