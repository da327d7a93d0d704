#pragma once

#include <QString>

#include <exception>
#include <string>

namespace Velq {

/// Base of every error this project throws: a message fit to show, and the failure that caused it, if any.
class Error : public std::exception
{
public:
    explicit Error(QString message, std::exception_ptr inner = nullptr);

    const QString& Message() const { return _message; }
    const std::exception_ptr& InnerException() const { return _inner; }
    const char* what() const noexcept override { return _utf8.c_str(); }

    /// The handler sees each error as it is raised, on the raising thread and before anything can catch it.
    using FirstChanceHandler = void (*)(const Error&);
    static void SetFirstChanceHandler(FirstChanceHandler handler);

private:
    QString _message;
    std::string _utf8;
    std::exception_ptr _inner;
};

/// The object is in no state to do what was asked.
class InvalidOperationError : public Error
{
public:
    using Error::Error;
};

/// The caller passed something it must not.
class ArgumentError : public Error
{
public:
    using Error::Error;
};

/// The disk had no room for what was to be written. The same write may succeed once something else has made room.
class DiskFullError : public Error
{
public:
    using Error::Error;
};

/// The message of any exception, for the user.
QString MessageOf(const std::exception_ptr& failure);

/// Type and message of an exception and of each of its causes, one to a line, for the log.
QString DetailsOf(const std::exception_ptr& failure);

} // namespace Velq
