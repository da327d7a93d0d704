/*
 * Finds the background hosts that are still running through their run records, and signals or
 * awaits them. The helpers poll LiveRuns inside Eventually, so the event loop keeps turning while
 * they wait. The two classes at the end let a test fake the network state and collect what a
 * registration reports.
 */
#include "support/Hosts.h"

#include "platform/Connectivity.h"
#include "platform/background/RunJournal.h"
#include "support/Await.h"

#include <gtest/gtest.h>

#include <csignal>

namespace Velq::Testing {
namespace {

auto LiveRuns()
{
    auto runs = RunRecord::All();
    // A test may keep a journal itself.
    std::erase_if(runs, [](const auto& run) { return !run->IsHostAlive() || run->ProcessId() == getpid(); });
    return runs;
}

} // namespace

void WaitForHosts()
{
    EXPECT_TRUE(Eventually([] { return LiveRuns().empty(); })) << "A host never ended.";
}

void SignalHosts(int signal)
{
    decltype(LiveRuns()) runs;
    // kill treats a process id of 0 as the caller's whole process group, so no signal goes out
    // until each run has a real id. Without live runs the condition holds at once and nothing is
    // signalled.
    ASSERT_TRUE(Eventually([&] {
        runs = LiveRuns();
        return std::ranges::all_of(runs, [](const auto& run) { return run->ProcessId() > 0; });
    })) << "A host never came up.";
    for (const auto& run : runs)
        kill(pid_t(run->ProcessId()), signal);
}

void KillHosts()
{
    SignalHosts(SIGKILL);
    // Waiting lets the caller remove the local folder afterwards without a host still writing to
    // it.
    WaitForHosts();
}

FakeNetwork::~FakeNetwork()
{
    // The connectivity object is shared by the whole process, so an override left in place would
    // reach later tests.
    Connectivity::Instance().Override(std::nullopt);
}

void FakeNetwork::SetOnline(bool online)
{
    Connectivity::Instance().Override(online);
}

RunReports::RunReports(BackgroundTaskRegistration* registration)
{
    connect(registration, &BackgroundTaskRegistration::Progress, this,
            [this](unsigned progress) { Progress.push_back(progress); });
    connect(registration, &BackgroundTaskRegistration::Completed, this, [this] { ++Completions; });
}

bool RunReports::WaitForCompletions(int count) const
{
    return Eventually([&] { return Completions >= count; });
}

} // namespace Velq::Testing
