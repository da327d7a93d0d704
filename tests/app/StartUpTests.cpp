/*
 * Tests how the program starts, takes a later launch, reports trouble and quits. Three tests drive
 * the application inside the test process; the last starts the built program as separate
 * processes. Much is judged by the log, where given lines must appear in a given order, and the
 * rest by windows, messages, exit codes and the database file.
 */
#include "harness/AppTest.h"
#include "platform/LocalFolder.h"
#include "store/Schema.h"
#include "ui/navigation/ViewLifetimeControl.h"
#include "viewmodels/MainViewModel.h"

#include <QCoreApplication>
#include <QProcess>

#include <thread>

namespace Velq {
namespace {

using namespace Testing;

class StartUp : public AppTest
{
protected:
    /// Whether the log has these lines in this order.
    static bool Logged(const QStringList& lines)
    {
        const QString log = LogText();
        qsizetype place = 0;
        // Each search starts at the place of the previous match, so other lines may lie between.
        // all_of stops at the first line that is missing, so the -1 is not used as a starting
        // place.
        return std::ranges::all_of(lines, [&](const QString& line) { return (place = log.indexOf(line, place)) >= 0; });
    }

    static std::unique_ptr<QProcess> Program(const QStringList& arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        // Merged, so that the output Finish() returns includes what went to the error stream.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationDirPath() + "/velq", arguments);
        // The caller must keep the pointer while the program is to run, as destroying a QProcess
        // kills its process.
        return process;
    }

    /// What it printed, once it has ended well.
    static QString Finish(QProcess& process)
    {
        EXPECT_TRUE(Eventually([&] { return process.state() == QProcess::NotRunning; }));
        const QString output = process.readAll();
        EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) << output.toStdString();
        return output;
    }
};

TEST_F(StartUp, ALaterLaunchRaisesTheWindowInUseAndSetsNothingUpAgain)
{
    StartInTheField();
    EXPECT_TRUE(Logged({"Logger Started!", "Launching Primary Window", "Setup DB", "Db OK", "Setup DB Complete",
                        "Register Background Task Complete", "Creating Root Shell", "Navigating Root Shell",
                        "Activating Current Window", "Load Lookup Data", "Launch-Complete"}));

    // The addresses are kept to show that the second launch reuses the very same page and
    // repository and not equal new ones.
    const Page* shown = MainFrame().Content();
    const IRepository* repository = &App::Repository();
    // Hidden first, or the visibility check below would hold without the launch doing anything.
    MainWindow().hide();
    TheApplication().Activate(ActivationKind::Launch);
    Settle();
    EXPECT_TRUE(MainWindow().isVisible());
    EXPECT_EQ(MainFrame().Content(), shown);
    EXPECT_EQ(&App::Repository(), repository);

    const auto view = ViewLifetimeControl::CreateForCurrentView(std::make_unique<AppWindow>());
    // Added before the two calls, which name the view by its Id alone.
    TheApplication().SecondaryViews.Add(view);
    Await(TheApplication().OnLaunched({ActivationKind::Launch, view->Id()}));
    Await(TheApplication().OnActivated({ActivationKind::Protocol, view->Id()}));
    EXPECT_TRUE(view->Window().isVisible());
    EXPECT_TRUE(Logged({"Root Shell Found", "Launching Secondary Window", "Activating Secondary View"}));
}

TEST_F(StartUp, ADamagedDatabaseIsReportedAndLeftAlone)
{
    const QByteArray damaged(8192, 'x');
    WriteFile(Schema::DatabasePath(), damaged);
    Application application(false);
    std::optional<int> exitCode;
    // Connected before the launch, so that the end cannot be missed. The optional tells "not
    // finished yet" from an exit code of 0.
    QObject::connect(&application, &Application::Finished, &application, [&](int code) { exitCode = code; });

    application.Activate(ActivationKind::Launch);
    Find("Dialog");
    Inspect(&application.MainWindow(), "damaged-database");
    EXPECT_THAT(AnswerDialog("Close"), testing::AllOf(HasText(Schema::DatabasePath()), HasText("not a database")));
    ASSERT_TRUE(Eventually([&] { return exitCode.has_value(); }));
    EXPECT_EQ(exitCode, 1);
    // The file must still hold the same 8192 bytes: a failed start neither repairs nor replaces
    // it.
    EXPECT_EQ(ReadFile(Schema::DatabasePath()), damaged);
    EXPECT_TRUE(Logged({"First Chance Exception", "Start-up Failed"}));
}

TEST_F(StartUp, APageThatCannotBeMadeIsReportedAndTheLastOneStays)
{
    StartInTheField();
    App::NavigateTo({"Nowhere"});
    EXPECT_EQ(StatusMessage(), "Failed to load Page Nowhere");
    EXPECT_EQ(MainFrame().CurrentSourcePageType(), Pages::Dashboard);

    // join() blocks this thread until the call returns, so the test would hang if NotifyUser()
    // waited for the main thread. The message may therefore arrive later, and the check waits for
    // it.
    std::thread([] { App::NotifyUser("From afar", NotifyType::StatusMessage); }).join();
    EXPECT_TRUE(Eventually([] { return StatusMessage() == "From afar"; }));
}

TEST_F(StartUp, TheBuiltProgramReachesTheDashboardTakesOverLaterLaunchesAndQuitsCleanly)
{
    EXPECT_THAT(Finish(*Program({"--version"})), HasText("velq " + App::GetAppVersion()));
    EXPECT_THAT(Finish(*Program({"--help"})), HasText("Usage:"));

    PrepareDevice();
    const auto first = Program({"velq:open"});
    // An assertion that ends the test, since the later steps need the first program up and
    // running.
    ASSERT_TRUE(Eventually([] {
        return Logged({"Activating Primary View", "Data Sync Completed!", "Tickets Loaded"});
    }));

    // The second program must end by itself with code 0, while the first one logs the launch it
    // took over.
    Finish(*Program());
    EXPECT_TRUE(Eventually([] { return Logged({"Tickets Loaded", "Root Shell Found", "Launch-Complete"}); }));
    // One start of the logger in the whole log means that neither the later launch nor the two
    // option runs set it up.
    EXPECT_EQ(LogText().count("Logger Started!"), 1);

    first->terminate();
    // Finish() demands a normal exit with code 0, so the program has to handle the request to
    // terminate rather than be killed by it. The log is searched for errors afterwards, which
    // covers the shutdown too.
    Finish(*first);
    EXPECT_THAT(LogText(), testing::Not(HasText("[ERR]")));
}

} // namespace
} // namespace Velq
