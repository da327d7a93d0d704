#pragma once

#include <QStringList>

/// The small text file that a crash leaves in the local folder: version, cause and call stack. It holds no message and
/// no memory of the process, so no token or password can get into it.
namespace Velq::CrashReport {

/// From now on a fatal signal or std::terminate writes a report, and then goes to the handler that was there before.
void Install();

/// The paths of the reports that are waiting to be sent, oldest first.
QStringList Pending();

} // namespace Velq::CrashReport
