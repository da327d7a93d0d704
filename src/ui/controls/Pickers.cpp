/*
 * Date and time boxes that take free text and make a value of it only at the end. A printable key,
 * a paste or a deletion starts typing mode, in which keys go straight to the line edit and past
 * Qt's section parser. Enter, a step key, a click or the loss of focus commits: the subclass
 * parses the text, and text it cannot read gives way to the last value. Edited reports a changed
 * value unless the change came through Show.
 */
#include "ui/controls/Pickers.h"

#include "core/Format.h"
#include "ui/theme/Icons.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextCharFormat>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace Velq {

DateTimePicker::DateTimePicker(const QString& pattern)
{
    // The values are clock readings; in a local zone Qt would refuse the hour that daylight saving skips.
    setTimeSpec(Qt::UTC);
    // That moved the limits by the zone's offsets, which would leave a time picker a range of a few minutes.
    setDateTimeRange(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    setLocale(Format::Culture());
    setDisplayFormat(pattern);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!_showing)
            emit Edited();
    });
}

// An equal value is left alone, so that setting it again does not wipe out text still being typed;
// a different one ends the typing.
void DateTimePicker::Show(QDate date, QTime time)
{
    const QScopedValueRollback showing(_showing, true);
    if (const QDateTime value(date, time, Qt::UTC); value != dateTime()) {
        SetTyping(false);
        setDateTime(value);
    }
}

void DateTimePicker::SetTyping(bool typing)
{
    _typing = typing;
    // These signals are how the base class would rewrite the text under the typist's hands.
    lineEdit()->blockSignals(typing);
}

void DateTimePicker::Commit()
{
    if (!_typing) {
        interpretText();
        return;
    }
    const QString typed = text().simplified();
    const QDateTime value = Parse(typed);
    // A value below the minimum counts as not understood, because setDateTime would quietly raise
    // it to 1900.
    const bool understood = value.isValid() && value >= minimumDateTime();
    // Typing must end first, as it blocks the line edit's signals. Setting the old value again
    // then puts its text back over the refused one.
    SetTyping(false);
    setDateTime(understood ? value : dateTime());
    if (!understood)
        SayNotUnderstood(this, text());
}

QValidator::State DateTimePicker::validate(QString& input, int& position) const
{
    return _typing ? QValidator::Acceptable : QDateTimeEdit::validate(input, position);
}

void DateTimePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool inserts = (!event->text().isEmpty() && event->text().front().isPrint() &&
                          (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) ||
                         event->matches(QKeySequence::Paste);
    // The first key replaces the whole reading; later keys add to it.
    if (inserts && !_typing && !lineEdit()->hasSelectedText())
        lineEdit()->selectAll();

    // Deleting starts typing too, but keeps the rest of the text. Enter and the step keys commit
    // first, so that Up after a typed 18:30 steps from there.
    if (inserts || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        SetTyping(true);
    else if (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}
                 .contains(key))
        Commit();

    if (_typing)
        lineEdit()->event(event);
    else
        QDateTimeEdit::keyPressEvent(event);
}

void DateTimePicker::mousePressEvent(QMouseEvent* event)
{
    // The arrows and the calendar button then act on the typed value.
    Commit();
    QDateTimeEdit::mousePressEvent(event);
}

void DateTimePicker::wheelEvent(QWheelEvent* event)
{
    // Left to the page, so that scrolling past does not change a value.
    event->ignore();
}

void DateTimePicker::focusInEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        lineEdit()->selectAll();
}

void DateTimePicker::focusOutEvent(QFocusEvent* event)
{
    Commit();
    QDateTimeEdit::focusOutEvent(event);
}

bool DateTimePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the box, as it does any other, and does not stop at each section.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

DatePicker::DatePicker() : DateTimePicker(Format::DatePattern())
{
    setCalendarPopup(true);
}

QDateTime DatePicker::Parse(const QString& typed) const
{
    static const QRegularExpression notDigits(R"(\D+)");
    QStringList numbers = typed.split(notDigits, Qt::SkipEmptyParts);
    const QString pattern = displayFormat();
    // Counts how many of y, M and d come before the letter in the pattern: with dd.MM.yyyy, d
    // gives 0, M gives 1 and y gives 2. Typing 5.3 there means 5 March of the year on show.
    const auto place = [&](char letter) {
        return std::ranges::count_if(std::string_view("yMd"),
                                     [&](char other) { return pattern.indexOf(other) < pattern.indexOf(letter); });
    };
    if (numbers.size() == 2)
        numbers.insert(place('y'), QString::number(date().year()));
    if (numbers.size() != 3)
        return {};
    // Years below 100 count from 2000, so 24 is 2024. Commit checks only the lower limit, so a
    // year past 9999 is made invalid here.
    const int year = numbers[place('y')].toInt();
    const QDate day(year < 100 ? 2000 + year : year, numbers[place('M')].toInt(), numbers[place('d')].toInt());
    return {year <= 9999 ? day : QDate(), QTime(0, 0), Qt::UTC};
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    DateTimePicker::focusInEvent(event);

    // Asking for the calendar builds it, which is too slow to do for every picker of a page as it opens.
    QCalendarWidget* calendar = calendarWidget();
    calendar->setMinimumSize(8 * Theme::TouchTarget, 8 * Theme::TouchTarget);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar->setWeekdayTextFormat(day, {});
    for (const auto& [name, icon] :
         {std::pair("qt_calendar_prevmonth", "chevron_left"), std::pair("qt_calendar_nextmonth", "chevron_right")}) {
        if (auto* button = calendar->findChild<QToolButton*>(name)) {
            button->setIcon(Icons::Get(icon, Tone::OnAccent));
            button->setMinimumSize(Theme::TouchTarget, Theme::TouchTarget);
        }
    }
}

TimePicker::TimePicker() : DateTimePicker(Format::TimePattern())
{
    setWrapping(true);
}

QDateTime TimePicker::Parse(const QString& typed) const
{
    // Takes 18:30, 1830, 930, 6p and 12 am. In 930 the hour first tries 93, finds no two digits
    // for the minutes and falls back to 9. Other text is left to the locale's reading.
    static const QRegularExpression clock(R"(^(\d{1,2})(?:[:. ]?(\d\d))? ?(?:([ap])\.? ?(?:m\.?)?)?$)");
    const QRegularExpressionMatch match = clock.match(typed.toLower());
    QTime value = locale().toTime(typed, displayFormat());
    if (match.hasMatch()) {
        int hour = match.captured(1).toInt();
        // 12 am becomes 0, 12 pm stays 12 and 6 pm becomes 18. An hour past 12 ignores the half,
        // and missing minutes read as 0.
        if (const QString half = match.captured(3); !half.isEmpty() && hour <= 12)
            hour = hour % 12 + (half == "p" ? 12 : 0);
        value = QTime(hour, match.captured(2).toInt());
    }
    // Qt would make midnight of an invalid time.
    return value.isValid() ? QDateTime(date(), value, Qt::UTC) : QDateTime();
}

} // namespace Velq
