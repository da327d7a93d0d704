#pragma once

#include "services/IShell.h"
#include "ui/Layout.h"

#include <QTimer>

namespace Velq {

/// One message at a time along the bottom of the main window, green or red, for 45 seconds or until it is closed.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    StatusBar();

    /// An empty message hides the bar.
    void UpdateStatus(const QString& strMessage, NotifyType type);
    void CloseStatusPanel();

private:
    Surface* StatusBorder;
    IconBlock* _icon;
    TextBlock* StatusBlock;
    QTimer statusTimer{this};
};

} // namespace Velq
