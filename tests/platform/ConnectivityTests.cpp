#include "platform/ConfigKeys.h"
#include "platform/Connectivity.h"
#include "platform/SettingsContainer.h"
#include "support/SyncProcess.h"
#include "support/Testing.h"

namespace Velq::Testing {
namespace {

/// Says what the test wants, as the operating system would.
class FakeSystem final : public SystemNetwork
{
public:
    std::optional<bool> IsOnline() const override { return Online; }

    void Say(std::optional<bool> online)
    {
        Online = online;
        emit Changed();
    }

    std::optional<bool> Online;
};

TEST(Connectivity, FollowsTheSystemFromTheStartAlsoWhileTheServerIsOnThisMachine)
{
    const ScopedVariable production("VELQ_PROD_URL", "http://127.0.0.1:8080");
    const ScopedVariable development("VELQ_ALT_URL", "https://velq.example.com");
    auto owned = std::make_unique<FakeSystem>();
    FakeSystem* system = owned.get();
    Connectivity& connectivity = Connectivity::Instance();
    connectivity.UseSystem(std::move(owned));
    int changes = 0;
    const QObject watcher;
    QObject::connect(&connectivity, &Connectivity::NetworkStatusChanged, &watcher, [&] { ++changes; });

    // A server on this machine needs no network.
    system->Online = false;
    EXPECT_TRUE(connectivity.HasInternetAccess());

    // What the access word of the development server does: the device now needs the network.
    SettingsContainer().Set(ConfigKeys::ProdServerKey, false);
    system->Say(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(connectivity.HasInternetAccess());
    // Where the system cannot tell, a request that fails is better than one that is never tried.
    system->Say(std::nullopt);
    EXPECT_TRUE(connectivity.HasInternetAccess());
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Velq::Testing
