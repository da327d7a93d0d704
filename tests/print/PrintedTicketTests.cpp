/*
 * Prints sample tickets to PDF files and reads them back with the PDF tools, as lines of text and
 * as words with their places. Print takes a ticket through the same steps as the program:
 * TicketPrintRenderer makes the sections, PrintHelperAlt lays them out and PrintOutput sends them
 * to the printer. Each test runs once per paper size, so places are computed from the printer's
 * paper and not written down as fixed numbers.
 */
#include "SampleTickets.h"
#include "harness/Printing.h"
#include "platform/LocalFolder.h"
#include "print/PrintHelperAlt.h"
#include "print/TicketPrintRenderer.h"
#include "print/job/PrintOutput.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

namespace Velq::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Real PDF files, on each size of paper. With VELQ_SHOTS set to a folder, they are kept there.
class PrintedTicket : public testing::TestWithParam<QPageSize::PageSizeId>
{
protected:
    // Printer has its value from the member initializer by the time this body runs.
    PrintedTicket() { Printer->setPageSize(QPageSize(GetParam())); }

    QString Print(const Ref<FieldTicket>& ticket, const QString& name)
    {
        TicketPrintRenderer renderer;
        renderer.RenderTicket(ticket);
        // The page and the helper are local, so the job has to be awaited before this function
        // returns.
        QWidget page;
        PrintHelperAlt helper(&page);
        helper.RegisterForPrinting();
        helper.PreparePrintContent(renderer.Sections());

        const QDir folder(qEnvironmentVariable("VELQ_SHOTS", LocalFolder::Path()));
        folder.mkpath(".");
        // The paper's key is part of the name, as in typical-A4.pdf, so the runs do not overwrite
        // each other's files.
        Printer->setOutputFileName(folder.filePath(name + "-" + QPageSize::key(GetParam()) + ".pdf"));
        Await(PrintOutput::SendAsync(helper.PrintDocument(), Printer));
        return Printer->outputFileName();
    }

    /// Where each word lies on its sheet, in 1/96 inch.
    static QMultiMap<QString, QRectF> WordsOf(const QString& pdf)
    {
        // Matches the word elements that pdftotext writes with -bbox: four edges, then the text.
        static const QRegularExpression word(R"re(xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">(.*?)<)re");
        QMultiMap<QString, QRectF> words;
        for (const auto& match : word.globalMatch(RunPdfTool("pdftotext", {"-bbox", pdf, "-"}))) {
            // The tool measures in points, 72 to the inch, so a word at 72 is at 96 here.
            const auto at = [&](int group) { return match.captured(group).toDouble() * 96 / 72; };
            // A multimap, because the same amount can be printed in several places.
            words.insert(match.captured(5), {QPointF(at(1), at(2)), QPointF(at(3), at(4))});
        }
        return words;
    }

    // Half of the 10 percent margin on the left and half of the 6 percent margin at the top. On
    // Letter this begins at 40.8 and 31.68 and measures 734.4 by 992.64.
    QRectF InsideTheMargins() const
    {
        const QSizeF sheet = PrintOutput::PaperOf(*Printer).PageSize;
        return {0.05 * sheet.width(), 0.03 * sheet.height(), 0.9 * sheet.width(), 0.94 * sheet.height()};
    }

    void ExpectNothingOffTheSheet(const QString& pdf) const
    {
        const auto words = WordsOf(pdf);
        // Without words the loop would pass without having checked anything.
        ASSERT_FALSE(words.isEmpty());
        for (const auto& [word, place] : words.asKeyValueRange())
            ASSERT_TRUE((InsideTheMargins() + QMarginsF(1, 1, 1, 1)).contains(place)) << word.toStdString();
    }

    Ref<QPrinter> Printer = PrintOutput::DefaultPrinter("Test");
};

INSTANTIATE_TEST_SUITE_P(Paper, PrintedTicket, testing::Values(QPageSize::Letter, QPageSize::A4),
                         [](const auto& paper) { return QPageSize::key(paper.param).toStdString(); });

TEST_P(PrintedTicket, ATypicalTicketReadsBackLineForLine)
{
    const QString pdf = Print(TypicalTicket(), "typical");
    // The whole list is compared, so a missing, extra or misplaced line fails. The company name
    // has an accent, an ampersand and angle brackets, which must come out as plain text. The
    // amounts hang together: 22,200 less 15 percent is 18,870, with 375 that makes 19,245, and 10
    // percent off leaves 17,320.50.
    const QStringList expected{
        "Field Ticket",
        "Keltrion, LLC",
        "Ticket Number Shop Location",
        "17-240703-01 Midland",
        "Ticket Date: End Date:",
        "7/3/2024 7/4/2024",
        "Company: Well Name:",
        "Peña & Sons <Oil> Griffith 4x12 (H)",
        "Job Type:",
        "Plug and Perf",
        "County: State:",
        "Reeves TX",
        "Work Description",
        "Product Qty Price Sub Disc Total",
        "WL-100 12.00 $1,850.00 $22,200.00 15.00% $18,870.00",
        "Perforating, per stage",
        "Stages 1 to 12",
        "MI-1 42.50 $6.00 $400.00 $25.00 $375.00",
        "Mileage",
        "0 0.00 $0.00 $0.00 $0.00",
        "Sub-Total $22,600.00 $3,355.00 $19,245.00",
        "Discount 10.00%",
        "Total $17,320.50",
        "Comments",
        "Rigged up and ran 12 stages.",
        "No incidents.",
        "Rigged down at 18:00.",
        "Crew",
        "Ana Ruiz; Bo Dean",
        "Equipment",
        "T-7 - Wireline truck, Crane",
        "Coding & Signature",
        "Signature",
        "First Name Last Name Coding",
    };
    EXPECT_EQ(PdfLines(pdf), expected);

    // The columns have their true widths on paper, although the device has far more dots to the inch.
    const auto words = WordsOf(pdf);
    const double right = InsideTheMargins().right();
    // Each number is the distance from the right margin to the right edge of a column. On Letter
    // the margin is at 775.2, so "15.00%" has to end at 685.2, give or take 1. The totals below
    // share the insets of the columns above them.
    for (const auto& [word, inset] : {std::pair("$18,870.00", 0),
                                      {"15.00%", 90},
                                      {"$22,200.00", 175},
                                      {"$1,850.00", 265},
                                      {"12.00", 345},
                                      {"$17,320.50", 0},
                                      {"$3,355.00", 90},
                                      {"$22,600.00", 175}})
        EXPECT_NEAR(words.value(word).right(), right - inset, 1) << word;
    EXPECT_NEAR(words.value("WL-100").left(), InsideTheMargins().left(), 1);
}

TEST_P(PrintedTicket, AnEmptyTicketIsTheBareForm)
{
    const auto ticket = EmptyTicket();
    // With this type and no amount, the discount line has its label but no figure.
    ticket->DiscountType = DiscountType::Amount;
    // One page only. Crew and Equipment are absent, since sections without entries are left out,
    // while the fields of the form keep their labels.
    EXPECT_THAT(PdfPages(Print(ticket, "empty")),
                ElementsAre(ElementsAre("Field Ticket", "Keltrion, LLC", "Ticket Number Shop Location",
                                        "Ticket Date: End Date:", "7/3/2024 7/4/2024",
                                        "Company: Well Name:", "Job Type:", "County: State:", "Work Description",
                                        "Product Qty Price Sub Disc Total", "Sub-Total $0.00 $0.00 $0.00", "Discount",
                                        "Total $0.00", "Comments", "Coding & Signature", "Signature",
                                        "First Name Last Name Coding")));
}

TEST_P(PrintedTicket, EightyLinesAndADescriptionOfSeveralPagesLoseAndRepeatNothing)
{
    const auto ticket = TypicalTicket();
    ticket->LineItems.Edit().clear();
    // Line n costs 10 times n, so the sum is 10 * 3240 = 32,400, and 25 less makes the total of
    // 32,375.
    for (int number = 1; number <= 80; ++number)
        AddLine(*ticket, QString("P-%1").arg(number), QString("Service number %1").arg(number), number, 10);
    // The notes belong to the last line, so a long text also has to flow on from within a line
    // item.
    ticket->LineItems[79]->Notes = NumberedWords('n', 400);
    ticket->WorkDescription = NumberedWords('w', 2000);
    ticket->DiscountType = DiscountType::Amount;
    ticket->DiscountAmount = 25;

    const QString pdf = Print(ticket, "long");
    const QList<QStringList> pages = PdfPages(pdf);
    const QStringList lines = PdfLines(pdf);
    for (int number = 1; number <= 80; ++number) {
        const QString amounts = QString("P-%1 %1.00 $10.00 $%2.00 $%2.00").arg(number).arg(10 * number);
        const QString description = QString("Service number %1").arg(number);
        EXPECT_EQ(lines.count(amounts), 1) << number;
        EXPECT_EQ(lines.count(description), 1) << number;
        // The amounts and the description must be on the same page, whichever that is.
        EXPECT_THAT(pages, Contains(IsSupersetOf({amounts, description}))) << "Line " << number << " was split";
    }
    for (const char* once : {"Sub-Total $32,400.00 $0.00 $32,400.00", "Discount $25.00", "Total $32,375.00",
                             "Ana Ruiz; Bo Dean", "Coding & Signature"})
        EXPECT_EQ(lines.count(once), 1) << once;
    // Each wrapped line begins with a numbered word, so the filter finds them all. Joined again
    // they must equal the text, which shows any word lost, repeated or out of order at a page
    // break.
    EXPECT_EQ(lines.filter(QRegularExpression("^n\\d")).join(' '), ticket->LineItems[79]->Notes.OrEmpty());
    EXPECT_EQ(lines.filter(QRegularExpression("^w\\d")).join(' '), ticket->WorkDescription.OrEmpty());
    ExpectNothingOffTheSheet(pdf);
}

TEST_P(PrintedTicket, WhatIsTooWideForItsPlaceIsStillPrintedWhole)
{
    const auto ticket = EmptyTicket();
    // Company and well name stand side by side, and each is too long for its half.
    ticket->CompanyName = NumberedWords('c', 12);
    ticket->WellName = NumberedWords('v', 12);
    // One word of 300 letters with no place to break, so it has to be cut between letters.
    ticket->WorkDescription = QString(300, 'Z');
    AddLine(*ticket, "BULK", nullptr, 1'250'000, 12'345.67_m);
    // An employee without a name still brings up the Crew heading.
    ticket->Employees.Add(New<FieldTicketEmployee>());

    const QString pdf = Print(ticket, "wide");
    EXPECT_THAT(PdfLines(pdf), IsSupersetOf({"Total $15,432,087,500.00", "Crew"}));
    EXPECT_EQ(PdfLines(pdf).join("").count('Z'), 300);
    const auto words = WordsOf(pdf);
    // The last word of the company must end before the well name begins, and the quantity before
    // the price.
    EXPECT_LT(words.value("c0012").right(), words.value("v0001").left());
    EXPECT_LT(words.value("1,250,000.00").right(), words.value("$12,345.67").left());
    // Sub and total of the line, the same two in the Sub-Total row, and the final total. Each
    // counts only if it was printed as one unbroken word.
    EXPECT_EQ(words.count("$15,432,087,500.00"), 5);
    ExpectNothingOffTheSheet(pdf);
}

} // namespace
} // namespace Velq::Testing
