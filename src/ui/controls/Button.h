#pragma once

#include "ui/theme/Theme.h"

#include <QPushButton>

namespace Velq {

enum class ButtonKind {
    Normal,
    Primary, ///< the page's main action
    Subtle,  ///< no edge until pointed at
    Danger,
    Rail, ///< an entry of the navigation rail
};

enum class LabelPosition { Right, Bottom, Collapsed };

/// A button with an icon, a label or both. Pressing it first commits the focused editor, even while it is disabled:
/// the pending text may be just what enables it.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(const QString& label, QString icon = {}, ButtonKind kind = ButtonKind::Normal);

    void SetLabel(const QString& label);
    void SetKind(ButtonKind kind);
    /// A collapsed label remains as the tool tip and the accessible name.
    Button* SetLabelPosition(LabelPosition position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    struct Colors
    {
        QColor Fill;
        QColor Edge;
        QColor Content;
    };

    Colors CurrentColors() const;

    QString _label;
    QString _icon;
    ButtonKind _kind;
    LabelPosition _labelPosition = LabelPosition::Right;
};

/// Text for a stock button or menu, in which "&" would otherwise mark a shortcut.
inline QString WithoutMnemonic(QString text)
{
    return text.replace('&', "&&");
}

} // namespace Velq
