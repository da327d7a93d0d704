#pragma once

#include "practice/PracticeServer.h"
#include "support/Hosts.h"
#include "support/SyncProcess.h"
#include "support/Testing.h"

namespace Velq::Testing {

/// A test with a practice server, which the programs take for the production server, and a network to switch off.
class PracticeTest : public testing::Test
{
protected:
    explicit PracticeTest(Practice::CompanyData company = Practice::SampleCompany());

    /// Makes the local folder that of a device that signed in and synchronised once, with install number 17.
    void PrepareDevice();

    Practice::PracticeServer Server;
    FakeNetwork Network{true};

private:
    ScopedVariable _url;
};

} // namespace Velq::Testing
