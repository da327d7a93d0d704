/*
 * Measures how soon a screen answers and how much memory a process holds, and turns each figure
 * into a printed line and a test expectation. A round prepares the screen, waits until it is
 * still, starts the clock, gives the input and turns the event loop until the answer is there. The
 * median of the rounds then goes through the same reporting as figures measured elsewhere.
 */
#include "Stopwatch.h"

#include "support/Testing.h"
#include "ui/navigation/Frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <malloc.h>

#include <cmath>
#include <cstdio>

namespace Velq::Bench {
namespace {

constexpr int Rounds = 9;

/// Notices that anything was painted.
class PaintWatcher : public QObject
{
public:
    PaintWatcher() { qApp->installEventFilter(this); }

    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Painted |= event->type() == QEvent::Paint;
        return false;
    }
};

void WaitUntilStill()
{
    Testing::Settle();
    EXPECT_TRUE(Testing::Eventually([] {
        return std::ranges::none_of(QApplication::allWidgets(), [](const QWidget* widget) {
            const auto* frame = qobject_cast<const Frame*>(widget);
            return frame && frame->IsInTransition();
        });
    }));
}

double TimeRound(const Measurement& measurement, int round)
{
    if (measurement.Prepare)
        measurement.Prepare(round);
    WaitUntilStill();

    // Made only after the wait, so that paints left over from the preparation do not pass for the
    // answer.
    PaintWatcher watcher;
    QElapsedTimer clock;
    clock.start();
    measurement.Input(round);
    if (!Testing::Eventually([&] { return LaunchedTaskCount() == 0 && measurement.IsDone(round); }))
        throw std::runtime_error(std::string(measurement.Name) + " never ended.");
    // An item view lays itself out on one turn of the loop, and is painted on the next.
    for (int turn = 0; turn < 2; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(watcher.Painted) << measurement.Name;
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

void Measure(const Measurement& measurement)
{
    std::vector<double> times(Rounds);
    for (int round = 0; double& time : times)
        time = TimeRound(measurement, round++);
    // With nine rounds, index 4 is the median and the last entry the slowest.
    std::ranges::sort(times);

    Report(measurement.Name, times[Rounds / 2], double(measurement.Limit.count()), "ms",
           "slowest " + std::to_string(std::lround(times.back())));
}

void Report(const char* name, double figure, double limit, const char* unit, const std::string& remark)
{
    std::printf("%-42s %7.1f %s  limit %4.0f  %-6s %s\n", name, figure, unit, limit, figure <= limit ? "ok" : "MISSED",
                remark.c_str());
    std::fflush(stdout);
    // Not fatal, so the figures after a missed one are still measured and printed.
    EXPECT_LE(figure, limit) << name;
}

double LongestStall(const std::function<void()>& work)
{
    qint64 longest = 0;
    QElapsedTimer sinceTurn;
    QTimer turn;
    // Timeouts at 1, 2 and 90 ms after the start give a longest gap of 88.
    QObject::connect(&turn, &QTimer::timeout, [&] { longest = std::max(longest, sinceTurn.restart()); });
    turn.start(1);
    sinceTurn.start();
    work();
    // The stretch since the last timeout counts too, or a stall at the very end of `work` would be
    // lost.
    return double(std::max(longest, sinceTurn.elapsed()));
}

double PeakResidentMegabytes(qint64 processId)
{
    const QString status = Testing::ReadFile(QString("/proc/%1/status").arg(processId));
    return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double ResetPeakResidentMegabytes()
{
    // Free heap goes back to the system first, since writing 5 sets the peak to what is resident
    // at that moment.
    malloc_trim(0);
    Testing::WriteFile("/proc/self/clear_refs", "5");
    return PeakResidentMegabytes(QCoreApplication::applicationPid());
}

} // namespace Velq::Bench
