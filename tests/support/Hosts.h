#pragma once

#include "platform/background/BackgroundTaskRegistration.h"

#include <vector>

namespace Velq::Testing {

/// Runs the event loop until no host process is at work in the local folder.
void WaitForHosts();

/// Sends a signal to every host of the local folder, once each has come up.
void SignalHosts(int signal);

/// Ends whatever hosts a test leaves behind.
void KillHosts();

/// Makes the device seem online or offline for as long as it lives.
class FakeNetwork
{
public:
    explicit FakeNetwork(bool online) { SetOnline(online); }
    ~FakeNetwork();

    void SetOnline(bool online);
};

/// What a registration has reported.
class RunReports : public QObject
{
public:
    explicit RunReports(BackgroundTaskRegistration* registration);

    /// Runs the event loop until this many completions have been reported in all.
    [[nodiscard]] bool WaitForCompletions(int count) const;

    std::vector<unsigned> Progress;
    int Completions = 0;
};

} // namespace Velq::Testing
