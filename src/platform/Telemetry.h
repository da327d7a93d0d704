#pragma once

#include <QString>

/// Usage events and crash reports, posted as JSON to the address that is a value of the build.
namespace Velq::Telemetry {

/// Call once on the main thread, after the application object exists. Sends the reports of earlier crashes and arranges
/// for a crash of this process to leave one. Does nothing when the address is empty, and never throws.
void Start();

/// From any thread. Returns at once; an event that cannot be delivered is dropped.
void TrackEvent(const QString& name);

} // namespace Velq::Telemetry
