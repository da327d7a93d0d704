/*
 * Runs the whole application inside a test and takes it from page to page. The fixture holds one
 * application at a time: Start fills the pointer that the window and frame accessors dereference,
 * and Stop empties it, so those accessors need a started application. Waiting for a page polls the
 * main frame and then settles before the page is handed out.
 */
#include "harness/AppTest.h"

#include "platform/LocalFolder.h"
#include "ui/navigation/ViewLifetimeControl.h"
#include "views/shell/AppShell.h"

#include <QApplication>

namespace Velq::Testing {

void AppTest::Start()
{
    _application = std::make_unique<Application>(false);
    Await(_application->OnLaunched({}));
    MainWindow().setWindowState(Qt::WindowNoState);
    MainWindow().setGeometry(0, 0, 1280, 720);
}

void AppTest::Stop()
{
    // The destructor stops as well, so a test that has already stopped, or never started, comes
    // through here with nothing to end.
    if (!_application)
        return;
    // Whatever awaits an answer gets none, and ends.
    EXPECT_TRUE(Eventually([] {
        qDeleteAll(FindAll("Dialog"));
        return LaunchedTaskCount() == 0;
    }));
    Settle();
    _application.reset();
}

void AppTest::StartInTheField()
{
    PrepareDevice();
    Network.SetOnline(false);
    Restart();
}

void AppTest::Restart()
{
    Stop();
    Start();
    WaitForPage(Pages::Dashboard);
}

Frame& AppTest::MainFrame() const
{
    return static_cast<AppShell*>(MainWindow().Content())->AppFrame();
}

Page* AppTest::WaitForPage(PageId page) const
{
    if (!Eventually([&] { return MainFrame().CurrentSourcePageType() == page; })) {
        throw std::runtime_error(std::string(page.FullName) + " never came. The log:\n" +
                                 LogText().right(2000).toStdString());
    }
    Settle();
    return MainFrame().Content();
}

Page* AppTest::Open(PageId page, std::any parameter) const
{
    App::NavigateTo(page, std::move(parameter));
    return WaitForPage(page);
}

QString AppTest::StatusMessage()
{
    return IsShown("StatusBlock") ? TextOf("StatusBlock") : QString();
}

QString AppTest::LogText()
{
    return QString::fromUtf8(ReadFile(LocalFolder::FilePath("log.txt")));
}

} // namespace Velq::Testing
