#include "ui/controls/Pickers.h"

#include "core/Format.h"
#include "ui/theme/Icons.h"

#include <QCalendarWidget>
#include <QScopedValueRollback>
#include <QTextCharFormat>
#include <QToolButton>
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

void DateTimePicker::Show(QDate date, QTime time)
{
    const QScopedValueRollback showing(_showing, true);
    if (const QDateTime value(date, time, Qt::UTC); value != dateTime())
        setDateTime(value);
}

void DateTimePicker::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QDateTimeEdit::wheelEvent(event);
    else
        event->ignore();
}

DatePicker::DatePicker() : DateTimePicker(Format::DatePattern())
{
    setCalendarPopup(true);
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

} // namespace Velq
