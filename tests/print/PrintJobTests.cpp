/*
 * Follows a print job from the preview through the print dialog to the PDF, including the ways it
 * can end early. PrintAsync finishes only when the job is over, so the tests launch it without
 * waiting and act on the preview in the meantime. Settle then lets the job run out before files,
 * status message and windows are checked.
 */
#include "SampleTickets.h"
#include "harness/AppTest.h"
#include "harness/Printing.h"
#include "platform/LocalFolder.h"
#include "print/TicketPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace Velq::Testing {
namespace {

using testing::Contains;
using testing::SizeIs;

/// Prints from the dashboard, as any page could.
class PrintJob : public AppTest
{
protected:
    PrintJob()
    {
        StartInTheField();
        // The printer needs the content of the main frame, which exists only after the start,
        // hence the optional.
        Printer.emplace(MainFrame().Content());
        Printer->Register();
    }

    void OpenPreview(const Ref<FieldTicket>& ticket = TypicalTicket())
    {
        Launch(nullptr, Printer->PrintAsync(ticket));
        Find("PrintPreview");
    }

    static Ref<FieldTicket> TicketOfThreePages()
    {
        auto ticket = TypicalTicket();
        // The 900 words are chosen to fill three pages of the default paper; the tests count on
        // that number.
        ticket->WorkDescription = NumberedWords('w', 900);
        return ticket;
    }

    std::optional<TicketPrinter> Printer;
    const QString PdfPath = LocalFolder::FilePath("ticket.pdf");
};

TEST_F(PrintJob, ThePreviewLeadsToAPdfOfTheTicketAsItWasPrepared)
{
    const auto ticket = TicketOfThreePages();
    Printer->Prepare(ticket);
    // Changed after Prepare, so the total below must still be that of the original quantity.
    // PrintAsync without a ticket prints what was prepared.
    ticket->LineItems[0]->Quantity = 1;
    Launch(nullptr, Printer->PrintAsync());

    EXPECT_THAT(TextOf("PrintSummary"), HasText("3 pages"));
    EXPECT_THAT(FindAll("PrintSheet"), SizeIs(3));
    Inspect(&MainWindow(), "print-preview");
    Press(Qt::Key_End);
    const QScrollBar* bar = Find<QScrollArea>("PrintSheets")->verticalScrollBar();
    // Scrolled past the height of two sheets, so the third one is in view.
    EXPECT_GT(bar->value(), 2 * Find("PrintSheet")->height());
    Inspect(&MainWindow(), "print-preview-end");

    const QString pdf = PrintPreviewToPdf();
    EXPECT_THAT(PdfPages(pdf), SizeIs(3));
    EXPECT_THAT(PdfLines(pdf), Contains("Total $17,320.50"));
    EXPECT_THAT(RunPdfTool("pdfinfo", {pdf}), HasText("Velq Ticket Print"));
    EXPECT_FALSE(IsShown("PrintPreview"));
    EXPECT_EQ(StatusMessage(), "");
}

TEST_F(PrintJob, ThePagesAreMadeAgainForThePaperChosenInTheDialog)
{
    OpenPreview(TicketOfThreePages());
    QPrintDialog* dialog = OpenPrintDialog(PdfPath);
    // Changes the printer while the dialog is being accepted, so the pages of the preview no
    // longer fit. A5 is smaller and needs more than three pages.
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer = dialog->printer()] {
        printer->setPageSize(QPageSize(QPageSize::A5));
        printer->setPageOrder(QPrinter::LastPageFirst);
    });
    AcceptPrintDialog(dialog);
    Settle();

    EXPECT_THAT(RunPdfTool("pdfinfo", {PdfPath}), HasText("(A5)"));
    const auto pages = PdfPages(PdfPath);
    EXPECT_GT(pages.size(), 3);
    // The last page goes first, so the heading of the ticket ends up on the last page of the file.
    EXPECT_THAT(pages.last(), Contains("Field Ticket"));
}

TEST_F(PrintJob, CancellingPrintsNothingAndSaysNothing)
{
    OpenPreview();
    // Escape here closes the dialog alone; the preview stays and has its own Cancel button.
    Click(Find("filename", OpenPrintDialog(PdfPath)));
    Press(Qt::Key_Escape);
    ASSERT_FALSE(IsShown("PrintDialog"));
    Click("PreviewCancelButton");
    Settle();
    EXPECT_FALSE(QFile::exists(PdfPath));

    // The second time Escape goes to the preview itself, which ends the job just as quietly.
    OpenPreview();
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(IsShown("PrintPreview"));
    EXPECT_EQ(StatusMessage(), "");
}

TEST_F(PrintJob, AFileThatCannotBeWrittenIsReported)
{
    // The dialog checks the path itself, so the folder has to go after that, as a memory stick would.
    const QString stick = LocalFolder::FilePath("stick");
    ASSERT_TRUE(QDir().mkpath(stick));
    OpenPreview();
    QPrintDialog* dialog = OpenPrintDialog(stick + "/ticket.pdf");
    QObject::connect(dialog, &QDialog::accepted, dialog, [&] { QDir(stick).removeRecursively(); });
    AcceptPrintDialog(dialog);
    Settle();

    // The user gets a short message, while the file's name goes to the log.
    EXPECT_EQ(StatusMessage(), "Failed to print.");
    EXPECT_THAT(LogText(), HasText("ticket.pdf could not be written"));
    EXPECT_FALSE(IsShown("PrintPreview"));
}

TEST_F(PrintJob, LeavingThePageEndsItsJobAndItsRegistration)
{
    OpenPreview();
    // Can be awaited because it is refused at once: the first job still holds the window.
    Await(Printer->PrintAsync());
    EXPECT_EQ(StatusMessage(), "Error printing: This window is already printing, hr=-3");

    OpenPrintDialog(PdfPath);
    // Taking away the registration while the dialog is open must close both windows and leave no
    // file.
    Printer->Unregister();
    Settle();
    EXPECT_FALSE(IsShown("PrintDialog") || IsShown("PrintPreview") || QFile::exists(PdfPath));

    // Without a registration Prepare has no effect, so the print after it finds nothing.
    Printer->Prepare(TypicalTicket());
    Await(Printer->PrintAsync());
    EXPECT_EQ(StatusMessage(), "Error printing: This window has nothing to print, hr=-2");
}

} // namespace
} // namespace Velq::Testing
