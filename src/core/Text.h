#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace Velq {

/// Text that may be null. QString calls null and empty equal, but the store and the server tell them apart.
class Text
{
public:
    Text() = default;
    Text(std::nullptr_t) {}
    Text(std::nullopt_t) {}
    /// Any QString, even a default-constructed one, is present text.
    Text(QString value) : _value(std::move(value)), _present(true) {}
    Text(const char* utf8) : Text(QString::fromUtf8(utf8)) {}

    bool IsNull() const { return !_present; }
    bool IsNullOrEmpty() const { return _value.isEmpty(); }
    qsizetype Length() const { return _value.size(); }

    /// The text, with null reading as empty.
    const QString& OrEmpty() const { return _value; }

    /// Null contains nothing, not even the empty text.
    bool Contains(const QString& part, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        return _present && _value.contains(part, sensitivity);
    }

    friend bool operator==(const Text&, const Text&) = default;

private:
    QString _value;
    bool _present = false;
};

} // namespace Velq
