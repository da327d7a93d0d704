/*
 * Checks the steps that bring a stored database and its settings to the current version. Start
 * validates before the file is opened, then connects and validates through the connection. The
 * parameterised test begins with the same old file each time and varies the version in the
 * settings, since that number decides whether data is kept or wiped. The other tests cover
 * leftover journals, damaged files, a lock held during a start and a reset that fails midway.
 */
#include "model/Entities.h"
#include "platform/LocalFolder.h"
#include "store/DatabaseMigrationHelper.h"
#include "store/Schema.h"
#include "support/LockedDatabase.h"
#include "support/Testing.h"

namespace Velq {
namespace {

using namespace Testing;
using namespace testing;

class Migration : public Test
{
protected:
    void Start()
    {
        // Must run while no connection is open, because this step may delete the file and its
        // journal.
        Await(helper.ValidateMigrationsBeforeOpenDatabase(path));
        AsyncConnection connection(path);
        Await(helper.ValidateMigrationsAfterOpenDatabase(connection));
    }

    /// A file with one table, which has one row and lacks two columns.
    void CreateOldDatabase()
    {
        Database old(path);
        old.Execute("CREATE TABLE Company(ServerId integer primary key not null, Name varchar)");
        old.Execute("INSERT INTO Company VALUES (5, 'Hawk Oil')");
    }

    // Opens a connection of its own for each query, so it reads what the file holds; at(0) throws
    // if there is no row.
    SqlValue Ask(const std::string& sql) { return Database(path).QueryColumn(sql).at(0); }
    int Count(const std::string& what) { return Storage<int>::Read(Ask("SELECT count(*) FROM " + what)); }

    const QString path = Schema::DatabasePath();
    SettingsService settings;
    // Built from settings, so it must be declared after it.
    DatabaseMigrationHelper helper{settings};
};

// What a start from one stored version should leave behind; the defaults describe a full schema
// with the data and the login kept.
struct Upgrade
{
    int Version;
    const char* Event;
    int Tables = 37;
    bool Wiped = false;
    bool SignedOut = false;
};

class MigrationFrom : public Migration, public WithParamInterface<Upgrade>
{};

TEST_P(MigrationFrom, EndsAtTheCurrentVersion)
{
    const Upgrade& upgrade = GetParam();
    CreateOldDatabase();
    settings.SetDbVersion(upgrade.Version);
    settings.SetIsLoggedIn(true);
    settings.SetLoginUser("Ada");
    Await(settings.SetLoginToken("token"));
    settings.SetInstallNumber("17");
    // Uses up 17-10000, so a kept counter gives 17-10001 next.
    settings.NextTicketNumber();
    const CapturedLog log;
    // A wipe sets LastSync about three months back; the check allows roughly a day on either side
    // of that.
    const auto earliest = DateTimeOffset::UtcNow().AddMonths(-3).AddDays(-1);

    Start();

    EXPECT_EQ(SettingsService().DbVersion(), 14);
    EXPECT_EQ(Ask("PRAGMA journal_mode"), SqlValue("wal"));
    // SQLite's automatic indexes have no SQL text in sqlite_master and are not counted.
    EXPECT_EQ(Count("sqlite_master WHERE sql IS NOT NULL"), upgrade.Tables);
    EXPECT_EQ(Count("pragma_table_info('Company')"), upgrade.Tables == 37 ? 4 : 2);
    EXPECT_EQ(Count("Company"), upgrade.Wiped ? 0 : 1);
    if (upgrade.Wiped)
        EXPECT_THAT(settings.LastSync(), AllOf(Ge(earliest), Le(earliest.AddDays(2))));
    else
        EXPECT_EQ(settings.LastSync(), DateTimeOffset());
    EXPECT_THAT(log.Content(), HasText(upgrade.Event));
    EXPECT_EQ(log.Content().contains("P2P Migration"), upgrade.SignedOut);
    EXPECT_EQ(settings.IsLoggedIn(), !upgrade.SignedOut);
    // Kept values join to Ada, token and 17-10001; after a sign-out the user, token and install
    // number are empty and the counter starts anew, which leaves -10000.
    EXPECT_EQ(settings.LoginUser() + Await(settings.LoginToken()).OrEmpty() + settings.NextTicketNumber(),
              upgrade.SignedOut ? "-10000" : "Adatoken17-10001");
}

INSTANTIATE_TEST_SUITE_P(Versions, MigrationFrom,
                         Values(Upgrade{-1, "Db Init"}, Upgrade{0, "Db Init"},
                                Upgrade{.Version = 1, .Event = "Db Init", .Wiped = true, .SignedOut = true},
                                Upgrade{.Version = 10, .Event = "Db Init", .Wiped = true, .SignedOut = true},
                                Upgrade{11, "Db Init"}, Upgrade{12, "Db Init"},
                                Upgrade{.Version = 13, .Event = "Validating Post-Database Status", .Tables = 1},
                                Upgrade{14, "Db OK"}, Upgrade{.Version = 15, .Event = "Db Reset", .Wiped = true}),
                         [](const auto& info) {
                             return info.param.Version < 0 ? "Negative" : std::to_string(info.param.Version);
                         });

TEST_F(Migration, AnOldDatabaseGoesWithItsJournalEvenWhenOnlyThatIsLeft)
{
    // The first round removes the database, so the second finds just the two journal files.
    for (const bool withDatabase : {true, false}) {
        if (withDatabase)
            CreateOldDatabase();
        WriteFile(path + "-wal", "old");
        WriteFile(path + "-shm", "old");
        settings.SetDbVersion(5);
        Await(helper.ValidateMigrationsBeforeOpenDatabase(path));
        EXPECT_THAT(QDir(LocalFolder::Path()).entryList({"Velq-App*"}), IsEmpty());
    }
}

TEST_F(Migration, ADamagedFileIsReportedAndLeftAsItWas)
{
    const QByteArray damaged(8192, 'x');
    WriteFile(path, damaged);
    for (const int version : {0, 13, 14, 15}) {
        settings.SetDbVersion(version);
        EXPECT_THAT([&] { Start(); }, ThrowsMessage<DatabaseError>(HasSubstr("not a database")));
        // With the version unchanged, the next start attempts the same step again.
        EXPECT_EQ(settings.DbVersion(), version);
        EXPECT_EQ(ReadFile(path), damaged);
    }
}

TEST_F(Migration, AStartDoesNotWaitForARunningSync)
{
    Start();
    // Taken after the first start, which has to write the schema; the second finds the current
    // version and must get by without the lock.
    const LockedDatabase lock;
    EXPECT_NO_THROW(Start());
}

TEST_F(Migration, AResetIsOneStep)
{
    CreateOldDatabase();
    Start();
    AsyncConnection connection(path);
    Database other(path);

    // A view in the place of the last table makes the reset fail after it has dropped all the others.
    other.Execute("DROP TABLE FileStagingModel");
    other.Execute("CREATE VIEW FileStagingModel AS SELECT 1");
    // SQLite refuses DROP TABLE on a view. The Company row, still visible through the other
    // connection, shows that the drops before it were rolled back.
    EXPECT_THROW(Await(helper.ResetDatabase(connection)), DatabaseError);
    EXPECT_EQ(other.Table<Company>().Count(), 1);

    other.Execute("DROP VIEW FileStagingModel");
    // With the view gone too, nothing of that name is left, and the reset must cope with the
    // missing table.
    Await(helper.ResetDatabase(connection));
    EXPECT_EQ(other.Table<Company>().Count(), 0);
    EXPECT_EQ(settings.LastSync(), DateTimeOffset());
}

} // namespace
} // namespace Velq
