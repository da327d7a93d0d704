#include "platform/CrashReport.h"

#include "core/Guid.h"
#include "platform/BuildValues.h"
#include "platform/LocalFolder.h"

#include <QDir>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace Velq::CrashReport {
namespace {

struct FatalSignal
{
    int Number;
    const char* Name;
    struct sigaction Previous = {};
};

// A signal handler may not allocate or lock, so all it needs is made beforehand, in storage that is never destroyed.
std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"}}};
std::array<char, 4096> reportPath;
std::array<char, 64> version;
std::terminate_handler previousTerminate = nullptr;
std::atomic_flag reported;

void WriteReport(std::string_view cause)
{
    // std::terminate goes on to raise SIGABRT, and a second thread may crash meanwhile.
    if (reported.test_and_set())
        return;
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;

    for (const auto part : std::array<std::string_view, 5>{"Velq ", version.data(), " crashed: ", cause, "\n"})
        std::ignore = write(file, part.data(), part.size());
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
}

void OnSignal(int number, siginfo_t* info, void*)
{
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.Number != number)
            continue;
        WriteReport(fatal.Name);
        sigaction(number, &fatal.Previous, nullptr);
    }
    // A fault happens again on return, which shows the previous handler its true place. A signal that was sent does
    // not.
    if (info->si_code <= 0)
        raise(number);
}

[[noreturn]] void OnTerminate()
{
    WriteReport("std::terminate");
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

/// After a stack overflow the handler has no room on the thread's own stack.
void ProvideSignalStack()
{
    static std::array<char, 0x10000> memory;
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        const stack_t spare{.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
        sigaltstack(&spare, nullptr);
    }
}

} // namespace

void Install()
{
    const QString path = LocalFolder::FilePath("crash-" + ToString(NewGuid()) + ".txt");
    qstrncpy(reportPath.data(), QFile::encodeName(path).constData(), reportPath.size());
    qstrncpy(version.data(), qUtf8Printable(BuildValues::Version()), version.size());

    static bool installed = false;
    if (std::exchange(installed, true))
        return;

    // The first call loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);
    ProvideSignalStack();

    struct sigaction action = {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals)
        sigaction(fatal.Number, &action, &fatal.Previous);
    previousTerminate = std::set_terminate(OnTerminate);
}

QStringList Pending()
{
    // The whole form of the name, since the folder also holds the files that users attach.
    const QString pattern = "crash-" + ToString(Guid()).replace("0", "[0-9a-f]") + ".txt";
    QStringList paths;
    for (const QFileInfo& file :
         QDir(LocalFolder::Path())
             .entryInfoList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed))
        paths.append(file.filePath());
    return paths;
}

} // namespace Velq::CrashReport
