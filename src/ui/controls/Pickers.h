#pragma once

#include "core/DateTime.h"
#include "ui/controls/Editor.h"

#include <QDateTimeEdit>

namespace Velq {

/// What the date and the time picker share. A typed value counts once it is complete: on Enter or on leaving the box.
///
/// Typing is free text, because Qt's section-by-section input drops keys without a sign: "18:30" ends up as 1:30.
class DateTimePicker : public QDateTimeEdit, public IEditor
{
    Q_OBJECT

public:
    void Commit() override;

signals:
    void Edited();

protected:
    explicit DateTimePicker(const QString& pattern);

    void Show(QDate date, QTime time);
    /// Invalid when the text is not understood.
    virtual QDateTime Parse(const QString& typed) const = 0;

    QValidator::State validate(QString& input, int& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void SetTyping(bool typing);

    bool _showing = false;
    bool _typing = false;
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
    QDateTime Parse(const QString& typed) const override;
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

protected:
    QDateTime Parse(const QString& typed) const override;
};

} // namespace Velq
