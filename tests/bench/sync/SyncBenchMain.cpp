// Times the real velq-sync on a large company against a floor measured in the same run. Run by scripts/bench.

#include "Floor.h"
#include "model/FieldTicket.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"
#include "practice/CompanyData.h"
#include "store/Schema.h"
#include "support/ScriptedServer.h"
#include "sync/protocol/ApiStrings.h"
#include "sync/protocol/Json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <future>

namespace Velq::Bench {
namespace {

using namespace std::chrono_literals;
using Testing::ScriptedServer;

/// In seconds.
struct Cost
{
    double Wall = 0;
    // User and system time together, over all threads, so it can exceed the wall time.
    double Cpu = 0;
};

/// `whose` is RUSAGE_SELF or RUSAGE_CHILDREN.
Cost Measure(int whose, const std::function<void()>& work)
{
    // For RUSAGE_CHILDREN the system counts only children that have ended and been waited for, so
    // `work` must see its process through to the end.
    const auto cpu = [whose] {
        rusage used{};
        getrusage(whose, &used);
        return double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
               double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpu();
    QElapsedTimer clock;
    clock.start();
    work();
    // Braces evaluate from left to right, so the clock is read before the second call to cpu().
    return {double(clock.nsecsElapsed()) / 1e9, cpu() - before};
}

Download DownloadOf(const Practice::CompanySize& size)
{
    const Practice::CompanyData company = Practice::LargeCompany(size);
    Download download{ToJson(company.Reference), ToJson(company.Orders)};
    // The bound is inclusive so that the last page is always shorter than a full one, even if
    // empty. With a page size of 2, four tickets give pages of 2, 2 and 0, and five give 2, 2 and
    // 1.
    for (int first = 0; first <= size.Tickets; first += ApiStrings::TicketPageSize) {
        const auto begin = company.Tickets.begin();
        const int last = std::min(first + ApiStrings::TicketPageSize, size.Tickets);
        download.TicketPages.append(ToJson(std::vector(begin + first, begin + last)));
    }
    return download;
}

/// A local folder with an empty database and a signed-in account, which is the current one while it lives.
class Device
{
public:
    Device()
    {
        // Comes before anything that looks up a path. Processes started later inherit it too,
        // which is how velq-sync finds this folder.
        qputenv("VELQ_DATA_DIR", _folder.path().toUtf8());
        SettingsContainer().Set(ConfigKeys::AccountTokenKey, QString("token"));
        Database database(Schema::DatabasePath());
        Schema::Create(database);
    }

    // Static, as it reads whichever database is current. The counts stand in the order of
    // Schema::Tables(), so two results can be compared directly.
    static std::vector<SqlValue> RowCounts()
    {
        Database database(Schema::DatabasePath());
        std::vector<SqlValue> counts;
        for (const TableMap* table : Schema::Tables())
            counts.push_back(database.QueryColumn("SELECT count(*) FROM " + Quoted(table->Name)).at(0));
        return counts;
    }

private:
    QTemporaryDir _folder;
};

/// The system's own figure for an ended child would count this process too, from which it was forked.
double PeakMegabytes(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    const QByteArrayList words =
        status.open(QIODevice::ReadOnly) ? status.readAll().simplified().split(' ') : QByteArrayList();
    // A process that has ended, or has not started yet, has no such line and yields 0, which does
    // no harm to a caller that keeps the maximum.
    const qsizetype label = words.indexOf("VmHWM:");
    return label < 0 ? 0 : words[label + 1].toDouble() / 1024;
}

/// One run of velq-sync. The answers are ready-made, so that the server's time is not counted as ours.
Cost Sync(const Download& download, double& peakMegabytes)
{
    ScriptedServer server;
    server.Script = [&](const ScriptedServer::Request& request) {
        // The page number in the request is used directly as an index, so pages count from 0.
        if (request.Target.endsWith(ApiStrings::DataTicketUrl))
            return ScriptedServer::Response(download.TicketPages[FromJson<DataLookupRequestModel>(request.Body)->Page]);
        return ScriptedServer::Response(request.Target.endsWith(ApiStrings::DataOrderUrl) ? download.Orders
                                                                                          : download.ReferenceData);
    };
    // Set before the start, because the child gets its copy of the environment then.
    qputenv("VELQ_PROD_URL", server.Url().toUtf8());

    QProcess host;
    QTimer sampler;
    // Runs on the event loop below, so samples are taken only while that loop waits for the child.
    // A peak reached in the last 10 ms or so can go unseen.
    sampler.callOnTimeout([&] { peakMegabytes = std::max(peakMegabytes, PeakMegabytes(host.processId())); });
    sampler.start(10ms);
    QEventLoop loop;
    QObject::connect(&host, &QProcess::finished, &loop, &QEventLoop::quit);
    const Cost cost = Measure(RUSAGE_CHILDREN, [&] {
        host.start(QCoreApplication::applicationDirPath() + "/velq-sync", {});
        // A program that could not be started never emits finished, and the loop would then wait
        // for ever.
        if (host.waitForStarted())
            loop.exec();
    });
    // Both must hold, the status that the run left in the settings and its exit code. Otherwise
    // its output becomes the error message.
    if (SettingsContainer().Get<QString>(ConfigKeys::SyncStatusKey) != "Sync Complete!" || host.exitCode() != 0)
        throw Error("The run failed: " + host.readAllStandardOutput() + host.readAllStandardError());
    return cost;
}

/// In milliseconds.
struct LongestSave
{
    /// For the write lock, which is what the run imposes.
    double Wait = 0;
    /// With the save's own commit, which depends on what else the disk is doing.
    double Whole = 0;
};

/// Saves a ticket fifty times a second during `work`.
void SaveDuring(const std::function<void()>& work, LongestSave& longest)
{
    std::atomic<bool> done = false;
    // The path is taken on the calling thread, while the connection is opened on the thread that
    // uses it.
    auto saves = std::async(std::launch::async, [&, path = Schema::DatabasePath()] {
        Database database(path);
        // The id stays the same and only the mileage changes, so every save replaces one row and
        // the table grows by a single ticket. The pause comes on top of the save, which makes
        // fifty a second the upper bound.
        for (FieldTicket ticket{{NewGuid()}}; !done; std::this_thread::sleep_for(20ms), ++ticket.Mileage) {
            QElapsedTimer clock;
            clock.start();
            database.InTransaction([&] {
                // The first statement inside the transaction, so the time up to here is the wait
                // to get in. Only this thread writes to `longest` until get() returns.
                longest.Wait = std::max(longest.Wait, double(clock.elapsed()));
                database.InsertOrReplace(ticket);
            });
            longest.Whole = std::max(longest.Whole, double(clock.elapsed()));
        }
    });
    {
        // Also stops the saves when `work` throws. Without it, the destructor of the future would
        // wait for ever for a loop that never ends.
        const auto stop = qScopeGuard([&] { done = true; });
        work();
    }
    // Joins the thread and passes on an exception from a save.
    saves.get();
}

/// The median of several rounds.
class Series
{
public:
    void Add(Cost cost) { _costs.push_back(cost); }
    Cost Median() const { return {MedianOf(&Cost::Wall), MedianOf(&Cost::Cpu)}; }

private:
    // Wall and CPU time are sorted separately, so the two medians may come from different rounds.
    // An even number of rounds takes the upper middle one: of four, index 2. There must be at
    // least one.
    double MedianOf(double Cost::*figure) const
    {
        std::vector<Cost> sorted = _costs;
        std::ranges::sort(sorted, {}, figure);
        return sorted[sorted.size() / 2].*figure;
    }

    std::vector<Cost> _costs;
};

// Only the wall time is held against the limit: 5 s over a base of 2 s prints 2.50x and misses a
// limit of 2. A miss is printed and does not change the exit code.
void PrintRatio(const char* name, Cost cost, const char* baseName, Cost base, double limit)
{
    std::printf("%-28s %6.2f s wall %6.2f s CPU   %.2fx wall, %.2fx CPU of %s (limit %.1fx)%s\n", name, cost.Wall,
                cost.Cpu, cost.Wall / base.Wall, cost.Cpu / base.Cpu, baseName, limit,
                cost.Wall > limit * base.Wall ? "  MISSED" : "");
}

void PrintFigure(const char* name, double value, const char* unit, double limit)
{
    std::printf("%-28s %6.0f %s (limit %.0f)%s\n", name, value, unit, limit, value > limit ? "  MISSED" : "");
}

void Run(int rounds)
{
    const Practice::CompanySize size;
    const Download large = DownloadOf(size);
    // Only the tickets double; the other sizes keep their defaults.
    const Download doubled = DownloadOf({.Tickets = 2 * size.Tickets});

    Series floor, first, repeated, doubledFirst, doubledRepeated;
    double peak = 0;
    LongestSave longest;
    for (int round = 0; round < rounds; ++round) {
        std::optional<Device> device(std::in_place);
        floor.Add(Measure(RUSAGE_SELF, [&] {
            Database database(Schema::DatabasePath());
            ParseAndInsert(database, large);
        }));
        // Must be read before the next emplace, which deletes this folder.
        const auto expectedRows = Device::RowCounts();

        // Destroys the old device before it makes the new one, so each sequence begins with an
        // empty database.
        device.emplace();
        // The first pass fills the empty database and the second meets its own rows, which must
        // not add any.
        for (Series* series : {&first, &repeated}) {
            series->Add(Sync(large, peak));
            if (Device::RowCounts() != expectedRows)
                throw Error("The run did not store the same rows as the floor.");
        }

        device.emplace();
        doubledFirst.Add(Sync(doubled, peak));
        doubledRepeated.Add(Sync(doubled, peak));

        device.emplace();
        // On a device of their own and with their costs dropped, since the competing saves would
        // distort the times and add a ticket to the counts. The first run meets an empty database,
        // the second a full one.
        for (int run = 0; run < 2; ++run)
            SaveDuring([&] { Sync(large, peak); }, longest);
    }

    const qsizetype bytes = large.ReferenceData.size() + large.Orders.size() + large.TicketPages.join().size();
    std::printf("%.0f MB of JSON; times are medians of %d rounds\n", double(bytes) / (1 << 20), rounds);
    std::printf("%-28s %6.2f s wall %6.2f s CPU\n", "Floor", floor.Median().Wall, floor.Median().Cpu);
    PrintRatio("First sync", first.Median(), "the floor", floor.Median(), 2);
    PrintRatio("Repeated", repeated.Median(), "the floor", floor.Median(), 3);
    // Work that grows in step with the tickets would at most double, while quadratic work would
    // near four times and miss the limit.
    PrintRatio("Twice the tickets, first", doubledFirst.Median(), "the first sync", first.Median(), 2.5);
    PrintRatio("Twice the tickets, repeated", doubledRepeated.Median(), "the repeated one", repeated.Median(), 2.5);
    PrintFigure("Peak memory", peak, "MB", 400);
    PrintFigure("Longest wait of a save", longest.Wait, "ms", 250);
    PrintFigure("Longest save, all told", longest.Whole, "ms", 250);
}

} // namespace
} // namespace Velq::Bench

int main(int argc, char** argv)
{
    // Keeps the benchmark's account out of the desktop's secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QCoreApplication application(argc, argv);
    try {
        // No argument means 3 rounds. Text that is not a number reads as 0 and is raised to 1, as
        // the medians need a round.
        Velq::Bench::Run(std::max(1, QCoreApplication::arguments().value(1, "3").toInt()));
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
