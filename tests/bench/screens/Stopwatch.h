#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <string>

namespace Velq::Bench {

/// One thing that a person does, and how long the screen may take to answer.
struct Measurement
{
    const char* Name;
    std::chrono::milliseconds Limit{100};
    /// Before each round, and not timed.
    std::function<void(int round)> Prepare;
    std::function<void(int round)> Input;
    /// The answer is there. Should be cheap: it is asked at every turn of the event loop.
    std::function<bool(int round)> IsDone;
};

/// Times several rounds, each from the input until its work has ended and the answer is painted. Prints the median and
/// the slowest beside the limit, and fails the run when the median misses it.
void Measure(const Measurement& measurement);

/// Prints a figure beside its limit, and fails the run when it misses.
void Report(const char* name, double figure, double limit, const char* unit, const std::string& remark = {});

/// The longest time, in milliseconds, that the event loop did not turn during `work`.
double LongestStall(const std::function<void()>& work);

double PeakResidentMegabytes(qint64 processId);
/// Starts this process's peak afresh from what it needs now, and yields that.
double ResetPeakResidentMegabytes();

} // namespace Velq::Bench
