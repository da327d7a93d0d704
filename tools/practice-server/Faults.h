#pragma once

#include "practice/Endpoints.h"

namespace Velq::Practice {

/// What can go wrong with a request. For a refused connection, have the server stop listening.
enum class Fault {
    // The office never sees the request.
    DroppedConnection,
    ServerError,
    /// A sign-in page with status 200.
    CaptivePortal,
    Refusal,

    // The office does what was asked, and then its answer is spoilt.
    /// The connection breaks before the answer's body has been sent.
    LostAnswer,
    /// Half the JSON, delivered as if it were whole.
    CutOffJson,
    WrongTypes,
    DeepNesting,
};

/// The bytes of an HTTP response, after which the connection is closed.
QByteArray ToHttp(const Answer& answer);

/// The bytes that the client gets when the request meets the fault.
QByteArray ServeWithFault(Office& office, const Request& request, Fault fault);

} // namespace Velq::Practice
