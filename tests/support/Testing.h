#pragma once

// What every test file starts with.

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/Text.h"
#include "support/Await.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(400).toStdString() << '"';
}

inline void PrintTo(const QUuid& id, std::ostream* out)
{
    *out << id.toString().toStdString();
}

namespace Velq {

inline void PrintTo(const Text& text, std::ostream* out)
{
    *out << (text.IsNull() ? "null" : '"' + text.OrEmpty().toStdString() + '"');
}

inline void PrintTo(const Decimal& value, std::ostream* out)
{
    *out << value.ToString().toStdString();
}

inline void PrintTo(const DateTime& time, std::ostream* out)
{
    *out << time.ToIsoString().toStdString();
}

inline void PrintTo(const DateTimeOffset& time, std::ostream* out)
{
    *out << time.ToIsoString().toStdString();
}

} // namespace Velq

MATCHER_P(HasText, part, "contains \"" + QString(part).toStdString() + "\"")
{
    return arg.contains(QString(part));
}

namespace Velq::Testing {

/// The whole file; empty when it is not there.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);

/// Sends the log to a file for as long as it lives.
class CapturedLog
{
public:
    CapturedLog();
    ~CapturedLog();

    QString Content() const;
};

} // namespace Velq::Testing
