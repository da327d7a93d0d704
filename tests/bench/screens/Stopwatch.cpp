#include "Stopwatch.h"

#include "support/Testing.h"
#include "ui/navigation/Frame.h"

#include <QApplication>
#include <QElapsedTimer>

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
    std::ranges::sort(times);

    const double median = times[Rounds / 2];
    const auto limit = double(measurement.Limit.count());
    std::printf("%-40s %6.1f ms (slowest %6.1f)  limit %4.0f ms  %s\n", measurement.Name, median, times.back(), limit,
                median <= limit ? "ok" : "MISSED");
    std::fflush(stdout);
    EXPECT_LE(median, limit) << measurement.Name;
}

} // namespace Velq::Bench
