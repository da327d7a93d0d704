#include "support/Await.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace Velq::Testing {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // Wakes the loop for conditions that no event announces, such as a file written by another process.
    QTimer heartbeat;
    heartbeat.start(5);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Settle()
{
    EXPECT_TRUE(Eventually([] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return LaunchedTaskCount() == 0;
    })) << "Launched work never ended.";
}

} // namespace Velq::Testing
