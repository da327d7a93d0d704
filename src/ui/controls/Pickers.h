#pragma once

#include "core/DateTime.h"
#include "ui/controls/Editor.h"

#include <QDateTimeEdit>

namespace Velq {

/// What the date and the time picker share. A typed value counts once it is complete: on Enter or on leaving the box.
class DateTimePicker : public QDateTimeEdit, public IEditor
{
    Q_OBJECT

public:
    void Commit() override { interpretText(); }

signals:
    void Edited();

protected:
    explicit DateTimePicker(const QString& pattern);

    void Show(QDate date, QTime time);
    void wheelEvent(QWheelEvent* event) override;

private:
    bool _showing = false;
};

/// A date, typed or picked from a calendar. Its value is that day's local midnight.
class DatePicker : public DateTimePicker
{
    Q_OBJECT

public:
    DatePicker();

    DateTimeOffset Value() const { return DateTimeOffset(DateTime(date())); }
    void SetValue(DateTimeOffset value) { Show(value.Clock().ToQDate(), QTime(0, 0)); }

protected:
    void focusInEvent(QFocusEvent* event) override;
};

/// A time of day, to the minute.
class TimePicker : public DateTimePicker
{
    Q_OBJECT

public:
    TimePicker();

    TimeSpan Value() const { return std::chrono::milliseconds(time().msecsSinceStartOfDay()); }
    void SetValue(TimeSpan value) { Show(date(), (DateTime() + value).ToQTime()); }
};

} // namespace Velq
