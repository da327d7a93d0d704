#pragma once

#include "ui/controls/TextBox.h"

#include <limits>
#include <optional>

namespace Velq {

/// A number, handed over at every keystroke; an empty box is an absent one. It takes no text but a number in its range,
/// of at most 15 digits, so whatever it hands over is finite and fits a Decimal exactly.
class NumberBox : public TextBox
{
    Q_OBJECT

public:
    struct Options
    {
        /// Places always shown, such as 2 for money. More are shown when the number has them.
        int Places = 0;
        bool WholeOnly = false;
        /// Typing passes through every shorter number, so the range must include zero.
        double Minimum = std::numeric_limits<double>::lowest();
        double Maximum = std::numeric_limits<double>::max();
    };

    NumberBox() : NumberBox(Options()) {}
    explicit NumberBox(Options options);

    void SetOptions(Options options);

    std::optional<double> Value() const;
    void SetValue(std::optional<double> value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool Accepts(const QString& text) const;
    void Show();

    Options _options;
    std::optional<double> _value;
    bool _typing = false;
};

} // namespace Velq
