#pragma once

#include <QString>

namespace Velq {

/// A stage of a sign-in attempt. With neither flag set it is still in progress.
struct LoginStatusEventArgs
{
    bool Success = false;
    bool Fail = false;
    QString Message;
};

} // namespace Velq
