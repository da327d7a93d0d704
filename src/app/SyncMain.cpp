#include "core/Error.h"
#include "core/Log.h"
#include "platform/BuildValues.h"
#include "platform/Connectivity.h"
#include "platform/LocalFolder.h"
#include "platform/SyncStatus.h"
#include "platform/background/BackgroundTaskHost.h"
#include "sync/VelqSyncTask.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

using namespace Velq;

namespace {

int RunOnce(RunJournal& journal)
{
    BackgroundTaskHost host(journal);
    VelqSyncTask task;
    std::exception_ptr failure;
    Launch(nullptr, [&]() -> Task<> {
        int exitCode = EXIT_FAILURE;
        try {
            exitCode = co_await host.Run(&task) ? EXIT_SUCCESS : EXIT_FAILURE;
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted, because the event loop may not be running yet.
        DispatcherQueue::GetForCurrentThread().TryEnqueue([exitCode] { QCoreApplication::exit(exitCode); });
    });
    const int exitCode = QCoreApplication::exec();
    if (failure)
        std::rethrow_exception(failure);

    // A cancelled phase is still under way. The store takes a sudden end better than being torn down in mid-use.
    if (LaunchedTaskCount() > 0)
        std::_Exit(exitCode);
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // Whoever reads this process's output may be gone long before the run is.
    std::signal(SIGPIPE, SIG_IGN);
    // Declared first: closing it tells the application that this process is done.
    std::optional<RunJournal> journal;

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(BuildValues::Version());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Synchronises Velq's local folder with the company's server, once. Exits with 0 "
        "when the run completed or nobody is signed in, and with 1 when it failed.");
    const QCommandLineOption ifOnline("if-online", "Do nothing when there is no internet access. For timers.");
    QCommandLineOption inherited(RunJournal::DescriptorOption, {}, "number");
    inherited.setFlags(QCommandLineOption::HiddenFromHelp);
    arguments.addOptions({ifOnline, inherited});
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(application);

    try {
        Log::Start({.Path = LocalFolder::FilePath("sync-log.txt")});
        if (arguments.isSet(ifOnline) && !Connectivity::Instance().HasInternetAccess()) {
            Log::Information("No internet access");
            return EXIT_SUCCESS;
        }
        if (arguments.isSet(inherited))
            journal.emplace(arguments.value(inherited).toInt());
        else
            journal.emplace(QString(VelqSyncTask::EntryPoint) + VelqSyncTask::TimedTaskName);
        return RunOnce(*journal);
    } catch (const Error& failure) {
        QTextStream(stderr) << failure.Message() << Qt::endl;
        Log::Error("The run cannot start", std::current_exception());
        if (SyncStatus::TryWriteFailure(failure.Message()) && journal)
            journal->RecordEnd();
        return EXIT_FAILURE;
    }
}
