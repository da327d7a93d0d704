// Times the screens on a large company, from the input to the painted frame. Use a release build:
//     cmake --preset release -DVELQ_TESTS=ON && cmake --build --preset release --target screens_bench
//     build/release/bin/screens_bench
// It is written as a test only to share the tests' harness. With VELQ_TEST_PLATFORM=xcb it uses the real display.

#include "Stopwatch.h"
#include "harness/AppTest.h"

#include <QComboBox>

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

// One run for all: the device takes far longer to fill than any screen takes to measure.
TEST_F(Screens, AnswerInTime)
{
    StartInTheField();
    MainWindow().resize(1920, 1080);
    TicketList();
    Pricebook();
}

} // namespace
} // namespace Velq::Bench
