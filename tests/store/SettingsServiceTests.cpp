/*
 * Tests the stored settings: defaults and removal, ticket numbers and the system id, and writes
 * made by another process. A second service or container on the same storage stands for a restart
 * or a concurrent writer, so values must come from the store rather than from one object's memory.
 */
#include "platform/LocalFolder.h"
#include "store/SettingsService.h"
#include "support/Testing.h"

namespace Velq {
namespace {

TEST(Settings, DefaultsAreNotStoredAndAValueOfTheWrongTypeIsDropped)
{
    SettingsService settings;
    SettingsContainer& container = settings.Container();
    // Stores text where a boolean is expected; the read below must fall back to the default and
    // remove the entry.
    container.Set("darktheme", QString("yes"));

    EXPECT_FALSE(settings.DarkTheme() || settings.IsLoggedIn());
    EXPECT_TRUE(settings.UseAppWindow() && settings.UsePricebookAppWindow() && settings.UseProdServer() &&
                settings.StartWindowMaximized());
    EXPECT_EQ(settings.LastSync(), DateTimeOffset());
    EXPECT_FALSE(container.TryGet("darktheme") || container.TryGet("appwindow"));
    // In Qt's permission flags this mask covers group and others, so access is left to the owner.
    EXPECT_EQ(QFile::permissions(LocalFolder::FilePath("settings.db")).toInt() & 0x77, 0);

    settings.SetDarkTheme(true);
    EXPECT_TRUE(settings.DarkTheme());
    settings.SetLoginUser("Ada");
    EXPECT_EQ(settings.LoginUser(), "Ada");
    settings.SetLoginUser(nullptr);
    EXPECT_EQ(settings.LoginUser(), "");
    EXPECT_FALSE(container.TryGet("account-user"));
}

TEST(Settings, TicketNumbersAndTheSystemIdOutliveTheProcess)
{
    SettingsService settings;
    EXPECT_EQ(settings.NextTicketNumber(), "-10000");
    settings.SetInstallNumber("17");
    // The counter runs on when the install number changes; just the prefix differs.
    EXPECT_EQ(settings.NextTicketNumber(), "17-10001");
    // A stored null Guid counts as no id, so SystemId must make a new one.
    settings.Container().Set("system-id", ToString(Guid()));
    const QString id = settings.SystemId();
    EXPECT_FALSE(Guid::fromString(id).isNull());

    SettingsService restarted;
    EXPECT_EQ(restarted.SystemId(), id);
    EXPECT_EQ(restarted.NextTicketNumber(), "17-10002");
    // Puts the counter back to 10000 but keeps the install number.
    restarted.ResetTicketNumber();
    EXPECT_EQ(restarted.NextTicketNumber(), "17-10000");
}

TEST(Settings, AWriteIsSeenAtOnceByAnotherProcess)
{
    const DateTimeOffset synced(DateTime(2024, 3, 5, 8, 30), std::chrono::hours(-6));
    SettingsService settings;
    EXPECT_EQ(settings.LastSync(), DateTimeOffset());

    // This style starts the program anew, where the default one would fork with the file open.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writeAndDie = [&] {
        QDir().rmdir(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        settings.SetLastSync(synced);
        // Ends the process without running destructors, so the value must already be stored when
        // SetLastSync returns.
        std::_Exit(0);
    };
    EXPECT_EXIT(writeAndDie(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(settings.LastSync().ToIsoString(), synced.ToIsoString());

    // Going back to the value last read here must undo what a sync stored since.
    SettingsContainer().Set("last-sync-date", synced.AddDays(1));
    settings.SetLastSync(synced);
    EXPECT_EQ(settings.LastSync(), synced);
}

} // namespace
} // namespace Velq
