/*
 * Checks what crosses from background work to its caller: results, exception types, the lifetime
 * of an owner and the report of a failure.
 */
#include "core/Error.h"
#include "core/Worker.h"
#include "support/Testing.h"

namespace Velq {
namespace {

using namespace Testing;

TEST(Worker, CarriesResultsAndTypedFailuresBackToTheCaller)
{
    Worker worker;
    EXPECT_NE(Await(worker.Run([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THAT([&] { Await(worker.Run([] { throw ArgumentError("too big"); })); },
                testing::ThrowsMessage<ArgumentError>("too big"));
}

TEST(Launch, KeepsItsOwnerAliveAndReportsAFailure)
{
    const CapturedLog log;
    QString shown;
    SetLaunchFailureHandler([&](const QString& message) { shown = message; });
    auto owner = std::make_shared<int>();
    const std::weak_ptr<int> watched = owner;
    // The coroutine holds a copy, yet SetResult on this one releases it.
    const Completion<> go;

    // `cause` is read after the suspension and lives in the lambda, so Launch must keep that alive
    // too.
    Launch(std::move(owner), [go, cause = QString("disk full")]() -> Task<> {
        co_await go.Wait();
        throw Error("Not saved", std::make_exception_ptr(Error(cause)));
    });
    EXPECT_FALSE(watched.expired());
    go.SetResult();
    Settle();

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(shown, "Not saved");
    EXPECT_THAT(log.Content(), HasText("Velq::Error: Not saved\n ---> Velq::Error: disk full"));
    // The handler refers to the local `shown`, so it must not outlive the test.
    SetLaunchFailureHandler(nullptr);
}

} // namespace
} // namespace Velq
