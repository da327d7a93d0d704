/*
 * Edits a stored ticket in the real editor, prints it without saving and compares the PDF with
 * what the editor shows. The values come from the boxes and the grid on screen, so the test holds
 * no amounts of its own. At the end it reads the repository again, since printing must not save.
 */
#include "harness/AppTest.h"
#include "harness/Printing.h"
#include "services/App.h"

#include <QComboBox>

namespace Velq::Testing {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;

using EditorPrint = AppTest;

/// Picks another entry than the present one, and yields it.
QString ChooseAnother(const char* name)
{
    // Takes entry 1, or entry 2 if 1 is the present one. Entry 0 is never chosen, and the box
    // needs a third entry when it stands at 1.
    auto* box = Find<QComboBox>(name);
    const QString entry = box->itemText(box->currentIndex() == 1 ? 2 : 1);
    Choose(box, entry);
    return entry;
}

TEST_F(EditorPrint, AnUnsavedTicketPrintsWhatTheEditorShowsWithItsTotals)
{
    StartInTheField();
    const auto tickets = Await(App::Repository().Tickets().GetAsync());
    const auto draft = *std::ranges::find(tickets, Text("12-10458"), &FieldTicket::TicketNumber);
    Open(Pages::TicketDetail, draft->LocalId);
    // Kept to show that the 7 percent discount changed the total; otherwise a print with the old
    // figures could pass.
    const QString totalBefore = TextOf("TotalText");

    const QString company = ChooseAnother("CompanyBox");
    const QString shop = ChooseAnother("ShopLocationBox");
    const QString jobType = ChooseAnother("JobTypeBox");
    Choose("DiscountTypeBox", "Percent");
    Fill("DiscountAmountBox", "7");
    Fill("WorkDescriptionBox", "Typed and never saved.");
    // Still in its box when Print is pressed.
    Fill("WellNameBox", "Unsaved 1H");
    Click("PrintButton");
    Find("PrintPreview");
    Inspect(&MainWindow(), "editor-print");
    const QStringList lines = PdfLines(PrintPreviewToPdf());

    EXPECT_NE(TextOf("TotalText"), totalBefore);
    EXPECT_THAT(lines, IsSupersetOf(QStringList{"12-10458 " + shop, company + " Unsaved 1H", jobType, "Discount 7.00%",
                                                "Total " + TextOf("TotalText"), "Typed and never saved."}));
    // The Sub-Total line holds several amounts, of which the last is the one after discounts.
    EXPECT_THAT(lines.filter("Sub-Total").join("").toStdString(), EndsWith(TextOf("SubTotalText").toStdString()));

    const QStringList codes = CellsOf("LineItemGrid", "Code");
    const QStringList totals = CellsOf("LineItemGrid", "Total");
    ASSERT_FALSE(codes.isEmpty());
    // Code and total must be on the same printed line. The added spaces keep a code such as "WL-1"
    // from matching "WL-100".
    for (int row = 0; row < codes.size(); ++row)
        EXPECT_THAT(lines, Contains(testing::AllOf(HasText(codes[row] + " "), HasText(" " + totals[row]))));

    // The editor still counts the ticket as unsaved, and the stored well name is the one loaded
    // before the edit.
    EXPECT_TRUE(IsShown("UnsavedText"));
    EXPECT_EQ(Await(App::Repository().Tickets().GetAsync(draft->LocalId))->WellName, draft->WellName);
}

} // namespace
} // namespace Velq::Testing
