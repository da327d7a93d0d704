#pragma once

#include "core/Error.h"

namespace Velq {

/// Printing could not begin.
class PrintError : public Error
{
public:
    /// Shown to the user as a number, for the help desk.
    enum ResultCode { Unexpected = -1, NothingToPrint = -2, Busy = -3 };

    explicit PrintError(ResultCode code)
        : Error(code == Busy ? "This window is already printing" : "This window has nothing to print"), _code(code)
    {}

    ResultCode Code() const { return _code; }

private:
    ResultCode _code;
};

} // namespace Velq
