#pragma once

#include "core/Error.h"
#include "sync/protocol/Messages.h"

#include <QByteArray>

// The JSON form of the protocol's messages: the records of Messages.h, and std::vector of JobOrderDTO or
// FieldTicketDTO. Json.cpp instantiates both functions for each.

namespace Velq {

/// The text is not the JSON that was expected. The message is short and never quotes the text, which may hold a token.
class JsonError : public Error
{
public:
    using Error::Error;
};

/// Compact UTF-8 with every member written, null or not.
template <class T>
QByteArray ToJson(const T& message);

/// Nothing for a blank text or the literal null. Unknown members are ignored, and missing ones keep their value in
/// `defaults`. Throws JsonError.
template <class T>
std::optional<T> FromJson(const QByteArray& json, T defaults = {});

} // namespace Velq
