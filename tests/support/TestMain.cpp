#include "core/Task.h"
#include "support/Hosts.h"
#include "support/Testing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <iostream>

// Leaks inside the font libraries, which keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libfreetype\nleak:libexpat\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

namespace {

/// Gives every test an empty local folder of its own, which the processes it starts inherit.
class FreshLocalFolder : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        _folder.emplace();
        qputenv("VELQ_DATA_DIR", _folder->filePath("velq").toUtf8());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QFile::exists(_folder->filePath("velq/runs")))
            Velq::Testing::KillHosts();
        _folder.reset();
    }

    std::optional<QTemporaryDir> _folder;
};

/// Without a display, Qt complains at every window that it cannot be raised.
void SkipPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // The same on every machine: no display, no desktop services, one culture, and a zone that is not UTC.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("CUPS_SERVER", "/nonexistent");
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    Velq::Testing::WriteFile(runtime.filePath("screen.json"),
                             R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    const QString offscreen = "offscreen:configfile=" + runtime.filePath("screen.json");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VELQ_TEST_PLATFORM", offscreen).toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "America/Chicago");

    qInstallMessageHandler(SkipPlatformNoise);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLocalFolder);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
