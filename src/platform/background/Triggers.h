#pragma once

#include <chrono>
#include <variant>

namespace Velq {

/// Fires when `FreshnessTime` has passed since the registration's last run, or since the application started.
struct TimeTrigger
{
    std::chrono::milliseconds FreshnessTime;
    bool OneShot = false;
};

/// Fires when the application asks. All of them are one: a registration made by an earlier process hears this one too.
struct ApplicationTrigger
{
    /// Returns at once, and a completion always follows, also when the host cannot be started. A request made offline
    /// waits for the network. However many are made during a run, one more run follows it.
    void Request() const;
};

using BackgroundTrigger = std::variant<ApplicationTrigger, TimeTrigger>;

} // namespace Velq
