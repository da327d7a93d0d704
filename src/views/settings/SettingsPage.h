#pragma once

#include "ui/controls/Toggles.h"
#include "ui/navigation/Page.h"

namespace Velq {

/// The settings, each stored the moment it is changed. With so little logic the page is its own binding source.
class SettingsPage : public Page
{
    Q_OBJECT

public:
    SettingsPage();

    bool StartFullScreen() const;
    void SetStartFullScreen(bool value);

    bool UseAppWindow() const;
    void SetUseAppWindow(bool value);

    bool UsePricebookAppWindow() const;
    void SetUsePricebookAppWindow(bool value);

    bool UseProdServer() const;
    void SetUseProdServer(bool value);

    QString LastDataSync() const;

    /// The server in use. The development server's access word moves there, and any other text moves back.
    QString ChangeServer() const { return _changeServer; }
    void SetChangeServer(const QString& value);

private:
    QWidget* AppearanceCard();
    QWidget* WindowsCard();
    QWidget* SyncCard();
    QWidget* ServerCard();

    /// Runs `show` now, and whenever the property is announced.
    void Bind(const char* propertyName, const std::function<void()>& show);
    ToggleSwitch* BoundSwitch(const char* propertyName, const QString& label, bool (SettingsPage::*get)() const,
                              void (SettingsPage::*set)(bool));

    void OnThemeChanged();
    void OnLastSyncReset();
    void OnServerChanged();

    QString _changeServer;
    RadioButton* Light = nullptr;
    RadioButton* Dark = nullptr;
};

} // namespace Velq
