/*
 * Writes and reads the account token with no secret store at hand, and checks that a sign-out,
 * which is a write of null, wins over an unreachable store and over a sign-in still under way.
 */
#include "core/Error.h"
#include "platform/AccountToken.h"
#include "platform/ConfigKeys.h"
#include "platform/SettingsContainer.h"
#include "support/Testing.h"

namespace Velq {
namespace {

using namespace Testing;

TEST(AccountToken, WithoutASecretStoreItIsARowOfTheSettings)
{
    SettingsContainer settings;
    EXPECT_EQ(Await(AccountToken::Read()), Text());

    Await(AccountToken::Write("secret"));
    EXPECT_EQ(settings.Get<QString>(ConfigKeys::AccountTokenKey), "secret");
    EXPECT_EQ(Await(AccountToken::Read()), "secret");

    Await(AccountToken::Write(""));
    EXPECT_EQ(Await(AccountToken::Read()), Text());
    Await(AccountToken::Write(nullptr));
    EXPECT_FALSE(settings.TryGet(ConfigKeys::AccountTokenKey));
}

TEST(AccountToken, AnUnreachableSecretStoreFailsAReadButNotASignOut)
{
    // This setting says that the token is in the secret store, so a read has to throw instead of
    // passing for a signed-out user.
    SettingsContainer().Set("account-token-in-secret-store", true);
    EXPECT_THROW(Await(AccountToken::Read()), Error);

    Await(AccountToken::Write(nullptr));
    EXPECT_EQ(Await(AccountToken::Read()), Text());
}

TEST(AccountToken, ASignOutOvertakesASignInThatIsStillBeingStored)
{
    auto signIn = AccountToken::Write("secret");
    Await(AccountToken::Write(nullptr));
    // Awaited after the sign-out, so that a token stored late would show in the read below.
    Await(std::move(signIn));
    EXPECT_EQ(Await(AccountToken::Read()), Text());
}

} // namespace
} // namespace Velq
