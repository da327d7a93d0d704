// Times the screens on a large company, from the input to the painted frame. Run by scripts/bench.
// It is written as a test only to share the tests' harness. With VELQ_TEST_PLATFORM=xcb it uses the real display.

#include "Stopwatch.h"
#include "harness/AppTest.h"
#include "viewmodels/MainViewModel.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>

#include <malloc.h>

namespace Velq::Bench {
namespace {

using namespace Testing;

constexpr Practice::CompanySize Size;

int RowsOf(const char* grid)
{
    return Find<DataGridBase>(grid)->model()->rowCount();
}

class Screens : public AppTest
{
protected:
    Screens() : AppTest(Practice::LargeCompany(Size)) {}

    void TicketList();
    void Pricebook();
    void Editor();
    void EndOfSync();
    void Program(double addedByScreens);
};

void Screens::TicketList()
{
    Measure({.Name = "Open the list of 5,000 tickets",
             .Prepare = [&](int) { Open(Pages::Dashboard); },
             .Input = [](int) { Click("TicketListMenuItem"); },
             .IsDone = [](int) { return RowsOf("TicketGrid") == Size.Tickets; }});
    Measure({.Name = "Ticket search: a keystroke",
             .Prepare = [](int) { Fill("searchBox", ""); },
             .Input = [](int) { Type("e"); },
             .IsDone = [](int) { return IsShown("SuggestionList"); }});
}

void Screens::Pricebook()
{
    App::Settings().SetUsePricebookAppWindow(false);
    Open(Pages::Pricebook);
    auto* grid = Find<DataGridBase>("ProductGrid");

    Measure({.Name = "Price book: a keystroke",
             .Prepare = [](int) { Fill("ProductSearchBox", "gun crane "); },
             .Input = [](int) { Type("e"); },
             .IsDone = [](int) { return RowsOf("ProductGrid") > Size.Products * 9 / 10; }});
    Fill("ProductSearchBox", "");

    Choose("CompanyFilter", "-None-");
    const auto* customers = Find<QComboBox>("CompanyFilter");
    Measure({.Name = "Price book: a change of customer",
             .Prepare = [](int) { Find("CompanyFilter")->setFocus(); },
             .Input = [](int) { Press(Qt::Key_Down); },
             .IsDone = [&](int round) { return customers->currentIndex() == round + 1; }});

    for (const auto& [name, header] : {std::pair("Price book: sort 20,000 by name", "Product"),
                                       std::pair("Price book: sort 20,000 by price", "Price")}) {
        Measure({.Name = name,
                 .Prepare = [](int) { ClickHeader("ProductGrid", "Code"); },
                 .Input = [header = header](int) { ClickHeader("ProductGrid", header); },
                 .IsDone =
                     [&](int) { return !grid->Columns()[0].SortDirection && RowsOf("ProductGrid") == Size.Products; }});
    }
}

void Screens::Editor()
{
    ITicketRepository& store = App::Repository().Tickets();
    const Guid source = Await(store.GetDraftTickets(1)).at(0)->LocalId;
    const Ref<FieldTicket> ticket = Await(store.CloneAsync(source, "17-200"));
    for (std::size_t count = ticket->LineItems.size(); count < 200; ++count) {
        const auto line = New<FieldTicketLineItem>(*ticket->LineItems[0]);
        line->LocalId = NewGuid();
        Await(store.UpsertAsync(line));
    }

    Measure({.Name = "Open a ticket of 200 lines",
             .Prepare = [&](int) { Open(Pages::Dashboard); },
             .Input = [&](int) { App::NavigateTo(Pages::TicketDetail, ticket->LocalId); },
             .IsDone = [](int) { return IsShown("LineItemGrid") && RowsOf("LineItemGrid") == 200; }});

    Measure({.Name = "Open the box of 5,000 customers",
             .Prepare =
                 [&](int) {
                     Find<QComboBox>("CompanyBox")->hidePopup();
                     Open(Pages::TicketDetail, ticket->LocalId);
                 },
             .Input = [](int) { Click("CompanyBox"); },
             .IsDone = [](int) { return Find<QComboBox>("CompanyBox")->view()->isVisible(); }});
    Find<QComboBox>("CompanyBox")->hidePopup();

    // Of what is allocated, since the resident size also moves with the allocator's moods.
    const auto allocatedAfter = [&](int openings) {
        for (int opening = 0; opening < openings; ++opening)
            Open(Pages::TicketDetail, ticket->LocalId);
        return double(mallinfo2().uordblks) / 1e6;
    };
    const double warm = allocatedAfter(50);
    Report("Growth over 500 openings of the editor", allocatedAfter(500) - warm, 1, "MB");
}

/// With the editor open, whose choice boxes follow the lists.
void Screens::EndOfSync()
{
    Server.Office().ChangeReferenceData([](DataLookupResponseModel& data) { data.Companies[0].Name = "Renamed"; });
    Server.HoldAnswers(Practice::Endpoint::GetTickets);
    Network.SetOnline(true);
    App::SignalBackgroundSync();
    // The practice server shares this thread, so the watch starts when it has done its work.
    ASSERT_TRUE(Eventually([&] { return Server.Held(Practice::Endpoint::GetTickets) > 0; }));

    bool reloaded = false;
    const QObject listening;
    QObject::connect(App::ViewModel().get(), &MainViewModel::LookupDataUpdated, &listening, [&] { reloaded = true; });
    Report("Longest stall as a sync ends", LongestStall([&] {
               Server.Release(Practice::Endpoint::GetTickets);
               EXPECT_TRUE(Eventually([&] { return reloaded; }));
               Settle();
           }),
           100, "ms");
}

/// The built program in a process of its own, which holds neither the server nor the harness.
void Screens::Program(double addedByScreens)
{
    Stop();
    // It cannot be told that it is offline, so its run meets a closed port: the longer way to the dashboard.
    Server.StopListening();
    std::vector<double> times;
    double resident = 0;
    for (int round = 0; round < 5; ++round) {
        QProcess velq;
        QElapsedTimer clock;
        clock.start();
        velq.start(QCoreApplication::applicationDirPath() + "/velq", {});
        QByteArray log;
        ASSERT_TRUE(Eventually([&] { return (log += velq.readAll()).contains("Dashboard Tickets Loaded"); }));
        times.push_back(double(clock.elapsed()));
        resident = std::max(resident, PeakResidentMegabytes(velq.processId()));
        velq.terminate();
        velq.waitForFinished();
    }
    std::ranges::sort(times);
    Report("Start to the dashboard, no server", times[times.size() / 2], 1000, "ms");
    Report("Resident at the dashboard", resident, 250, "MB");
    Report("...and with what the screens above add", resident + addedByScreens, 250, "MB");
}

// One run for all: the device takes far longer to fill than any screen takes to measure.
TEST_F(Screens, AnswerInTime)
{
    StartInTheField();
    MainWindow().resize(1920, 1080);
    // From here on the peak counts what the screens add, and not the practice server's making of its company.
    const double before = ResetPeakResidentMegabytes();
    TicketList();
    Pricebook();
    Editor();
    const double added = PeakResidentMegabytes(QCoreApplication::applicationPid()) - before;
    EndOfSync();
    Program(added);
}

} // namespace
} // namespace Velq::Bench
