/*
 * Directs the programs to a practice server and fills the local folder with an account and the
 * data of a first sync.
 */
#include "harness/PracticeTest.h"

#include "services/InternetStatusHelper.h"
#include "store/DatabaseMigrationHelper.h"
#include "store/Schema.h"
#include "store/SettingsService.h"

namespace Velq::Testing {

// _url reads Server's address, so Server has to be declared before it.
PracticeTest::PracticeTest(Practice::CompanyData company)
    : Server(std::move(company)), _url("VELQ_PROD_URL", Server.Url())
{
    InternetStatusHelper::RecheckPeriod = std::chrono::milliseconds(20);
}

void PracticeTest::PrepareDevice()
{
    SettingsService settings;
    Database database(Schema::DatabasePath());
    Schema::Create(database);
    settings.SetDbVersion(DatabaseMigrationHelper::CurrentVersion);
    settings.SetLoginUser(Server.Account().DisplayName);
    Await(settings.SetLoginToken(Server.Account().Token));
    settings.SetInstallNumber("17");
    settings.SetIsLoggedIn(true);
    // Runs last, after the database, token and login state are stored.
    ASSERT_EQ(RunSync(), 0);
}

} // namespace Velq::Testing
