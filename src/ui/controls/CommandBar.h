#pragma once

#include "ui/controls/Button.h"

#include <QWidget>

namespace Velq {

/// A page's commands: a row of icon-and-label buttons.
class CommandBar : public QWidget
{
    Q_OBJECT

public:
    CommandBar();

    Button* Add(const char* name, const QString& label, const QString& icon, ButtonKind kind = ButtonKind::Normal);

    LabelPosition DefaultLabelPosition() const { return _labelPosition; }
    void SetDefaultLabelPosition(LabelPosition position);

protected:
    bool event(QEvent* event) override;

private:
    /// Labels go under their icons on a phone, and beside them anywhere else.
    void CommandBar_Loaded();

    LabelPosition _labelPosition = LabelPosition::Right;
};

} // namespace Velq
