#pragma once

#include <QString>

#include <exception>

/// The process-wide log. Safe from any thread; it never throws, and says nothing until it is started.
namespace Velq::Log {

struct Options
{
    /// The current file. It is set aside as "<name>-<date>.txt" when the day changes or it reaches the size limit.
    QString Path;
    bool Console = true;
    qint64 FileSizeLimit = 1'073'741'824;
    /// Counting the current one.
    int RetainedFiles = 31;
};

void Start(const Options& options);
void Stop();

void Information(const QString& message);
void Warning(const QString& message);
/// The failure's type, message and causes follow on lines of their own.
void Error(const QString& message, const std::exception_ptr& failure = nullptr);

} // namespace Velq::Log
