#pragma once

#include "app/Application.h"
#include "harness/Driver.h"
#include "harness/PracticeTest.h"
#include "ui/navigation/AppWindow.h"
#include "ui/navigation/Page.h"

namespace Velq::Testing {

/// A test of the whole application in its real windows, against the practice server and the real sync process.
class AppTest : public PracticeTest
{
protected:
    using PracticeTest::PracticeTest;
    ~AppTest() override { Stop(); }

    /// Starts the application on the local folder as it is, in a window of 1280 by 720.
    void Start();
    /// Ends it, without asking about unsaved changes.
    void Stop();

    /// Where most tests begin: a signed-in device with the practice data, offline, at the dashboard.
    void StartInTheField();
    /// Ends the application and starts it again, up to the dashboard.
    void Restart();

    AppWindow& MainWindow() const { return _application->MainWindow(); }
    Velq::Frame& MainFrame() const;
    Application& TheApplication() const { return *_application; }

    /// Waits until the main frame shows the page and has loaded it. Throws when it never does.
    Page* WaitForPage(PageId page) const;
    /// Goes straight to a page.
    Page* Open(PageId page, std::any parameter = {}) const;

    /// What the status bar says; empty while it is hidden.
    static QString StatusMessage();
    static QString LogText();

private:
    std::unique_ptr<Application> _application;
};

} // namespace Velq::Testing
