#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace Velq {

class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(const QString& label = {});

    void SetLabel(const QString& label);

    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }

signals:
    void Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A check box that looks like a switch, for a setting that takes effect at once.
class ToggleSwitch : public CheckBox
{
    Q_OBJECT

public:
    using CheckBox::CheckBox;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One of the radio buttons that share a parent widget: put each group in a Panel of its own.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(const QString& label);

    bool Value() const { return isChecked(); }
    /// Unlike the user, this can leave a group with no button checked.
    void SetValue(bool value);

signals:
    void Edited();
};

} // namespace Velq
