#pragma once

#include <QUuid>

namespace Velq {

/// A record's key on the device. Default-constructed it is the empty GUID, for which `isNull()` holds.
using Guid = QUuid;

inline Guid NewGuid()
{
    return QUuid::createUuid();
}

/// The 36-character hyphenated lower-case form, used in the store, on the wire and in file names.
inline QString ToString(const Guid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

} // namespace Velq
