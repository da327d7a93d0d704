/*
 * Holds a row of buttons that share one label position. The position is stored as well as applied,
 * so a button added later matches those already there.
 */
#include "ui/controls/CommandBar.h"

#include "platform/Device.h"
#include "ui/Layout.h"

#include <QEvent>

namespace Velq {

CommandBar::CommandBar()
{
    setObjectName("mainCommandBar");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLayout(Row({}));
}

Button* CommandBar::Add(const char* name, const QString& label, const QString& icon, ButtonKind kind)
{
    auto* button = Make<Button>(name, label, icon, kind)->SetLabelPosition(_labelPosition);
    layout()->addWidget(button);
    return button;
}

void CommandBar::SetDefaultLabelPosition(LabelPosition position)
{
    _labelPosition = position;
    for (Button* button : findChildren<Button*>(Qt::FindDirectChildrenOnly))
        button->SetLabelPosition(position);
}

bool CommandBar::event(QEvent* event)
{
    // Qt sends Polish once, before the first showing, so the device's position replaces one set
    // earlier; a later call to SetDefaultLabelPosition stays.
    if (event->type() == QEvent::Polish)
        CommandBar_Loaded();
    return QWidget::event(event);
}

void CommandBar::CommandBar_Loaded()
{
    SetDefaultLabelPosition(Device::Family() == Device::MobileFamily ? LabelPosition::Bottom : LabelPosition::Right);
}

} // namespace Velq
