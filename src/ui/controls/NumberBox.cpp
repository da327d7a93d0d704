#include "ui/controls/NumberBox.h"

#include "core/Format.h"

#include <QFocusEvent>
#include <QTimer>

#include <cmath>

namespace Velq {
namespace {

constexpr double TooLong = 1e15;

} // namespace

NumberBox::NumberBox(Options options) : TextBox(WriteBack::OnEveryChange), _options(options)
{
    setAlignment(Qt::AlignRight);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    SetBeforeTextChanging([this](const QString& text) { return Accepts(text); });
    connect(this, &TextBox::Edited, this, [this] {
        _typing = true;
        _value = Value();
    });
}

void NumberBox::SetOptions(Options options)
{
    _options = options;
    SetValue(_value);
}

std::optional<double> NumberBox::Value() const
{
    const auto number = Format::ParseNumber(text());
    return number ? std::optional(number->ToDouble()) : std::nullopt;
}

void NumberBox::SetValue(std::optional<double> value)
{
    _value = value;
    // Tidying "1." or "-" away under the user's fingers would make "1.5" impossible to type.
    if (!_typing || !hasFocus())
        Show();
}

bool NumberBox::Accepts(const QString& text) const
{
    const QLocale culture = Format::Culture();
    if (text != text.trimmed() || text.contains(culture.groupSeparator()))
        return false;
    if (_options.WholeOnly && text.contains(culture.decimalPoint()))
        return false;
    if (_options.Minimum >= 0 && text.contains(culture.negativeSign()))
        return false;

    if (const auto number = Format::ParseNumber(text)) {
        const double value = number->ToDouble();
        return value >= _options.Minimum && value <= _options.Maximum && std::abs(value) < TooLong &&
               Decimal::FromDouble(value) == *number;
    }
    // Nothing yet, or a sign or point that waits for its digits.
    return Format::ParseNumber(text + '0').has_value();
}

void NumberBox::Show()
{
    _typing = false;
    const auto number = _value ? Decimal::TryFromDouble(*_value) : std::nullopt;
    TextBox::SetValue(number ? Format::Plain(*number, _options.Places) : QString());
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    TextBox::focusInEvent(event);
    // A number is usually replaced, not amended. The click that brought the focus has yet to place the cursor.
    if (event->reason() == Qt::MouseFocusReason) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && !_typing)
                selectAll();
        });
    }
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    TextBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Show();
}

} // namespace Velq
