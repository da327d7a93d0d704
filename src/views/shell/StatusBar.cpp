/*
 * Builds the bar hidden, then shows it when UpdateStatus brings a text. The single-shot timer and
 * the Dismiss button both lead to CloseStatusPanel, so a message goes the same way whether it runs
 * out or is closed. A later message replaces the text and tone in place.
 */
#include "views/shell/StatusBar.h"

#include "ui/controls/Button.h"

#include <QAccessible>

namespace Velq {

StatusBar::StatusBar()
    : StatusBorder(Make<Surface>("StatusBorder", Tone::Success)),
      _icon(Make<IconBlock>("", "")),
      StatusBlock(Make<TextBlock>("StatusBlock", "", TextStyle::Body, Tone::OnAccent)->Wrapped())
{
    auto* caption = Make<TextBlock>("StatusLabel", "Status:", TextStyle::Strong, Tone::OnAccent);
    auto* close = Make<Button>("CloseStatusButton", "Dismiss", "close");
    StatusBorder->setLayout(Padded(Row({_icon, caption, Grow(StatusBlock), close}),
                                   {3 * Theme::Gap, Theme::Gap, 3 * Theme::Gap, Theme::Gap}));
    setLayout(Column({StatusBorder}));
    hide();

    statusTimer.setSingleShot(true);
    statusTimer.setInterval(std::chrono::seconds(45));
    connect(&statusTimer, &QTimer::timeout, this, &StatusBar::CloseStatusPanel);
    connect(close, &Button::clicked, this, &StatusBar::CloseStatusPanel);
}

void StatusBar::UpdateStatus(const QString& strMessage, NotifyType type)
{
    const bool error = type == NotifyType::ErrorMessage;
    StatusBorder->SetTone(error ? Tone::Danger : Tone::Success);
    _icon->Set(error ? "error" : "check_circle", Tone::OnAccent);
    StatusBlock->setText(strMessage);
    setVisible(!strMessage.isEmpty());

    QAccessibleEvent announcement(StatusBlock, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
    // Starting a running QTimer restarts it: a second message 30 seconds after the first gets its
    // full 45 seconds, not the 15 that were left.
    statusTimer.start();
}

void StatusBar::CloseStatusPanel()
{
    statusTimer.stop();
    hide();
}

} // namespace Velq
