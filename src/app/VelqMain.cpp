/*
 * Starts the windowed program and returns its exit code. The command line is read first and yields
 * the kind of activation; Run then either hands that kind to an instance that is already running
 * or activates an Application of its own and enters the event loop. An exception that leaves Run
 * is printed, shown in a message box and turned into exit code 1.
 */
#include "app/Application.h"
#include "platform/BuildValues.h"
#include "platform/TerminationSignal.h"
#include "ui/navigation/AppWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <iostream>

using namespace Velq;

namespace {

/// Answers --help and --version, which must work without a display, and then ends the process.
ActivationKind ReadCommandLine(int argc, char** argv)
{
    // Qt allows one application object at a time, so this one lives only as long as this function
    // and is gone before main creates the QApplication.
    const QCoreApplication headless(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Field tickets for oil-field service crews.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("link", "A velq: link, which brings the application to the front.", "[link]");
    // Options that it does not know are Qt's own, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Unlike process(), parse() does not end the program at an option it does not know.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();

    // "VELQ:abc" counts as a link too. Only the fact that there is one is returned, not its text.
    const auto isLink = [](const QString& argument) { return argument.startsWith("velq:", Qt::CaseInsensitive); };
    return std::ranges::any_of(parser.positionalArguments(), isLink) ? ActivationKind::Protocol
                                                                     : ActivationKind::Launch;
}

int Run(ActivationKind kind)
{
    // Claimed before the Application exists, so a process that hands over opens neither a window
    // nor the log.
    SingleInstance instance;
    if (!instance.ClaimOrHandOver(kind))
        return 0;

    Application application;
    const TerminationSignal termination;
    QObject::connect(&instance, &SingleInstance::Activated, &application, &Application::Activate);
    QObject::connect(&application, &Application::Closing, &instance, &SingleInstance::StopListening);
    // A termination signal closes the main window, so this way out runs through ShutDown as well.
    QObject::connect(&termination, &TerminationSignal::Received, &application.MainWindow(), &QWidget::close);
    QObject::connect(&application, &Application::Finished, qApp, &QCoreApplication::exit);
    application.Activate(kind);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("velq");
    QCoreApplication::setApplicationVersion(BuildValues::Version());
    const ActivationKind kind = ReadCommandLine(argc, argv);

    const QApplication qt(argc, argv);
    QApplication::setApplicationDisplayName("Velq");
    QApplication::setDesktopFileName("velq");
    // The event loop must outlive the last window, because ShutDown still waits for running work
    // and ends the loop through Finished.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        return Run(kind);
    } catch (...) {
        // Too early for the log or a window of ours: the local folder or the settings cannot be used.
        const QString reason = MessageOf(std::current_exception());
        std::cerr << reason.toStdString() << '\n';
        QMessageBox box(QMessageBox::Critical, "Velq cannot start", reason);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
}
