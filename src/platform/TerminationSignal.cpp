#include "platform/TerminationSignal.h"

#include <csignal>
#include <sys/eventfd.h>

namespace Velq {
namespace {

// Never closed: a handler on another thread may still be about to write to it.
int counter = -1;

void HandleWith(void (*handler)(int))
{
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

} // namespace

TerminationSignal::TerminationSignal()
{
    if (counter < 0)
        counter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    _notifier.setSocket(counter);
    _notifier.setEnabled(true);
    connect(&_notifier, &QSocketNotifier::activated, this, [this] {
        if (eventfd_t count = 0; eventfd_read(counter, &count) == 0)
            emit Received();
    });
    HandleWith([](int) { eventfd_write(counter, 1); });
}

TerminationSignal::~TerminationSignal()
{
    HandleWith(SIG_DFL);
}

} // namespace Velq
