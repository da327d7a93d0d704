/*
 * Runs the practice server as a console program until it is told to stop. The options choose the
 * port, the upload folder and the size of the company; the server then listens as soon as it is
 * constructed, and the event loop serves its clients. Errors thrown on the way, such as a port
 * already in use, are printed to stderr and end the program with a failure code.
 */
#include "core/Error.h"
#include "platform/BuildValues.h"
#include "platform/TerminationSignal.h"
#include "practice/PracticeServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QUrl>

using namespace Velq;
using namespace Velq::Practice;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(BuildValues::Version());

    QCommandLineParser arguments;
    arguments.setApplicationDescription("A stand-in for the company's server, with an invented company, on loopback.");
    // A URL that names no port yields 0 here, and so a free port.
    const QCommandLineOption port("port", "The port to listen on; 0 takes a free one. Default: that of VELQ_PROD_URL.",
                                  "number", QString::number(QUrl(BuildValues::ProdUrl()).port(0)));
    const QCommandLineOption dataDir("data-dir", "Keep uploads in this folder, to have them after a restart.",
                                     "folder");
    const QCommandLineOption large("large", "Serve a company with 20,000 products and 5,000 tickets.");
    arguments.addOptions({port, dataDir, large});
    arguments.addHelpOption();
    arguments.addVersionOption();
    // Ends the program itself after --help, --version or an unknown option.
    arguments.process(application);

    try {
        bool isPort = false;
        // Fails for text, negative numbers and anything above 65535.
        const quint16 portNumber = arguments.value(port).toUShort(&isPort);
        if (!isPort)
            throw ArgumentError(arguments.value(port) + " is not a port number.");

        // Connected before the server starts, so that a signal leads to quit and the server is
        // destroyed in the normal way.
        const TerminationSignal termination;
        QObject::connect(&termination, &TerminationSignal::Received, &application, &QCoreApplication::quit);
        const PracticeServer server(arguments.isSet(large) ? LargeCompany() : SampleCompany(), portNumber,
                                    arguments.value(dataDir));
        QTextStream(stdout) << "Practice server at " << server.Url() << "\n  User name: " << server.Account().UserName
                            << "\n  Password:  " << server.Account().Password << Qt::endl;
        return QCoreApplication::exec();
    } catch (const Error& failure) {
        QTextStream(stderr) << failure.Message() << Qt::endl;
        return EXIT_FAILURE;
    }
}
