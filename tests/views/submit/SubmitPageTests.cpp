/*
 * Takes a ticket through the submit page: the KPI form, a signature drawn or attached as a file,
 * the description, and the upload once the network is back. The fixture opens the page on one
 * stored ticket, and its helpers draw on the canvas, imitate a file drag, and wait for the
 * signature message or window. Saving and submitting run asynchronously, so several tests lock the
 * database or act in the middle of a save to see that no strokes, text or status get lost. Results
 * are read from the screen, the store and the practice server.
 */
#include "harness/AppTest.h"
#include "harness/StoredTickets.h"
#include "platform/LocalFolder.h"
#include "support/LockedDatabase.h"
#include "ui/controls/InkCanvas.h"
#include "ui/navigation/ViewLifetimeControl.h"

#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>

namespace Velq {
namespace {

using namespace Testing;
using enum RemoteTicketStatus;

/// Stands in for the desktop's viewer of files.
class Viewer : public QObject
{
    Q_OBJECT

public:
    // Sends every file URL that the process opens to Open, which Qt calls by name; hence
    // Q_INVOKABLE, Q_OBJECT and the moc include at the end. The destructor hands file URLs back to
    // the desktop.
    Viewer() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~Viewer() override { QDesktopServices::unsetUrlHandler("file"); }

    // Keeps the content and not the path, so a test can compare bytes wherever the page put its
    // copy.
    Q_INVOKABLE void Open(const QUrl& file) { Shown = ReadFile(file.toLocalFile()); }

    QByteArray Shown;
};

class SubmitScreen : public AppTest
{
protected:
    // The Id has to be known before the page opens, as it is the page's argument. Tests use it
    // later to reopen the page and to name the signature file.
    void SetUp() override
    {
        StartInTheField();
        Id = StoredTicket()->LocalId;
        Open(Pages::TicketSubmit, Id);
    }

    // Polls because the message changes only after the signature has been stored.
    static bool SignatureSays(const char* message)
    {
        return Eventually([&] { return TextOf("SignatureMessage") == message; });
    }

    // Waits for both halves: the application's list of extra windows is empty, and the canvas is
    // off the screen.
    static bool WindowCloses()
    {
        return Eventually([] { return App::Current().SecondaryViews.IsEmpty() && !IsShown("SignatureCanvas"); });
    }

    // The canvas is looked up twice: first to have it there, then again after settling, when
    // strokes from an earlier signature have had time to load.
    static std::vector<InkStroke> Strokes()
    {
        Find("SignatureCanvas");
        Settle();
        return Find<InkCanvas>("SignatureCanvas")->StrokeContainer()->Items();
    }

    // Two drags make two strokes, the count the tests rely on. The loops start at (96, 95) and
    // move right by 4 a step, while their height factor falls from 60 to about 19; the second drag
    // underlines them.
    static void Scribble()
    {
        QList<QPoint> loops;
        for (int step = 0; step < 70; ++step)
            loops += QPoint(int(70 + 4 * step + 26 * std::cos(step * 0.6)),
                            int(95 + (60 - step * 0.6) * std::sin(step * 0.6)));
        Drag("SignatureCanvas", loops);
        Drag("SignatureCanvas", {{60, 150}, {200, 128}, {380, 124}});
    }

    // Writes the same content under any name, so only the name can decide whether a file is taken.
    QString Download(const QString& name) const
    {
        WriteFile(Downloads.filePath(name), Document);
        return Downloads.filePath(name);
    }

    /// Drags the files onto the description box, lets go, and yields the caption that was shown.
    QString Drop(const QStringList& files, const char* picture = nullptr) const
    {
        QMimeData data;
        QList<QUrl> urls;
        std::ranges::transform(files, std::back_inserter(urls), &QUrl::fromLocalFile);
        data.setUrls(urls);
        // Text travels along with the files, as a text box would gladly accept it. The description
        // must stay empty all the same, which one of the tests checks.
        data.setText("dragged text");
        // The events go to the window, not to the box, so the point is converted to window
        // coordinates.
        const QPoint place = Find("SubmitDescriptionBox")->mapTo(&MainWindow(), QPoint(30, 20));
        // Move is offered and Shift is held, which asks for a move. A page that simply agreed
        // would tell the source that it may remove its file.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;

        QDragEnterEvent enter(place, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(MainWindow().windowHandle(), &enter);
        // The caption exists only between enter and drop, so it is read here; an empty result
        // means that none was shown.
        QString caption = IsShown("DragCaption") ? TextOf("DragCaption") : "";
        if (picture)
            Inspect(&MainWindow(), picture);
        QDropEvent drop(place, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(MainWindow().windowHandle(), &drop);
        EXPECT_FALSE(drop.isAccepted() && drop.dropAction() == Qt::MoveAction) << "the source would delete the file";
        EXPECT_FALSE(IsShown("DragCaption"));
        Settle();
        return caption;
    }

    // The length is given because the text has a zero byte in it; without it the array would end
    // after 10 bytes. 17 bytes 5000 times make 85,000, with line ends and bytes above 127 that a
    // text conversion would damage.
    const QByteArray Document = QByteArray("%PDF-1.4\r\n\0\xff\xfe--\r\n", 17).repeated(5000);
    QTemporaryDir Downloads;
    Guid Id;
};

TEST_F(SubmitScreen, ATicketGoesTheWholeWayToTheServer)
{
    EXPECT_EQ(TextOf("KpiMessage"), "KPI Not Filled Out!");
    Inspect(&MainWindow(), "submit");
    Click("KpiButton");
    Click("Injury");
    Fill("InjuryDescription", "Pinched finger");
    Click("SubmitButton");
    WaitForPage(Pages::TicketSubmit);
    EXPECT_TRUE(IsShown("KpiCompleteIcon") && IsShown("TicketCompleteIcon") && IsShown("SignatureIncompleteIcon"));

    // The first file decides: the PDF is attached although a text file comes with it.
    EXPECT_EQ(Drop({Download("signed.pdf"), Download("notes.txt")}, "submit-drag"), "Attach This Signed Ticket");
    EXPECT_TRUE(SignatureSays("Signature Attached"));
    const Viewer viewer;
    Click("OpenDocumentButton");
    EXPECT_TRUE(Eventually([&] { return viewer.Shown == Document; }));

    Click("SendCustomerEmailBox");
    Click("SignButton");
    Scribble();
    Fill("FirstNameBox", "Ray");
    Fill("EmailBox", "ray@example.com");
    Fill("LastNameBox", "Stockard");
    // Kept to compare with the canvas when it is opened again, which shows that the strokes
    // survive being stored and loaded.
    const auto drawn = Strokes();
    ASSERT_EQ(drawn.size(), 2);
    Inspect(Find("SignatureCanvas")->window(), "sign");
    Click("SaveSignatureButton");
    EXPECT_TRUE(SignatureSays("Ticket Signed") && WindowCloses());
    EXPECT_EQ(TextOf("CustomerEmailBox"), "ray@example.com");
    Click("SignButton");
    EXPECT_EQ(Strokes(), drawn);
    Click("CloseButton");
    EXPECT_TRUE(WindowCloses());

    // Ten characters, one short of the minimum, so the hint asks for one more. The full stop typed
    // below makes it 11.
    Fill("SubmitDescriptionBox", "Perforated");
    EXPECT_FALSE(Find("SubmitTicketButton")->isEnabled());
    EXPECT_EQ(TextOf("DescriptionHint"), "At least 11 characters: 1 more to go.");
    Type(".");
    Inspect(&MainWindow(), "submit-ready");
    // A cancelled print preview must leave the ticket ready to submit.
    Click("PrintButton");
    Click("PreviewCancelButton");
    Click("SubmitTicketButton");
    WaitForPage(Pages::Dashboard);
    EXPECT_EQ(MainFrame().LastTransition(), Transition::SlideFromBottom);
    // Submitting only marks the ticket in the local store. The upload follows when the network
    // comes up.
    EXPECT_EQ(StoredTicket()->Status, Pending);

    Network.SetOnline(true);
    const Practice::Office& office = Server.Office();
    ASSERT_TRUE(Eventually([&] { return !office.Files().empty(); }));
    // The file's arrival does not mean that the sync is finished. Waiting for the rest comes
    // before the reference to the server's ticket is taken and its fields are read.
    WaitForHosts();
    const FieldTicketDTO& received = *office.FindTicket(QString(PracticeDraft));
    EXPECT_EQ(office.Files()[0].TicketId, received.ServerId);
    // Compared inside EXPECT_TRUE so that a failure does not print both 85,000-byte documents.
    EXPECT_TRUE(office.Files()[0].Content == Document);
    EXPECT_EQ(received.SubmitDescription, "Perforated.");
    EXPECT_EQ(received.CustomerSignatureName, "Ray Stockard");
    EXPECT_EQ(received.CustomerSignatureEncoded, StoredTicket()->CustomerSignatureEncoded);
    const QImage png =
        QImage::fromData(QByteArray::fromBase64(received.CustomerSignatureEncoded.OrEmpty().toLatin1()), "PNG");
    EXPECT_GT(png.width(), 500);
    // The server gets a PNG while the local file is a GIF; equal sizes show that both hold the
    // whole drawing.
    EXPECT_EQ(png.size(), QImage(LocalFolder::FilePath("Signature-" + ToString(Id) + ".gif")).size());
    ASSERT_EQ(office.KpiEntries().size(), 1);
    EXPECT_EQ(office.KpiEntries()[0].InjuryDescription, "Pinched finger");
    EXPECT_EQ(office.KpiEntries()[0].Sections.size(), 2);

    // Once submitted, the ticket can be looked at but no longer signed, given a file or described.
    Open(Pages::TicketSubmit, Id);
    EXPECT_EQ(TextOf("StatusBadge"), "Submitted");
    EXPECT_FALSE(IsShown("SignButton") || IsShown("AttachButton") || Find("SubmitDescriptionBox")->isEnabled());
}

TEST_F(SubmitScreen, OnlyAnAllowedFileOnAnEditableTicketIsTaken)
{
    QDir(Downloads.path()).mkdir("folder.pdf");
    // A good second file does not help when the first is refused. The folder has a fitting name
    // but is no file, and SCAN.PDF is refused as a drop although the file dialog takes it further
    // down.
    for (const QString& file : {Download("run.desktop"), Download("SCAN.PDF"), Downloads.filePath("folder.pdf")})
        EXPECT_EQ(Drop({file, Download("second.pdf")}), "This is not a valid attachment type!");
    EXPECT_EQ(Drop({}), "");
    EXPECT_EQ(StoredTicket()->Status, Draft);
    EXPECT_EQ(TextOf("SubmitDescriptionBox"), "");

    Click("AttachButton");
    ASSERT_TRUE(Eventually([&] { return MainWindow().findChild<QFileDialog*>() != nullptr; }));
    // A cancelled dialog changes nothing, and the button must work again afterwards.
    MainWindow().findChild<QFileDialog*>()->reject();
    Settle();
    Click("AttachButton");
    Fill("fileNameEdit", Downloads.filePath("SCAN.PDF"));
    static_cast<QDialog*>(MainWindow().findChild<QFileDialog*>())->accept();
    EXPECT_TRUE(SignatureSays("Signature Attached"));
    EXPECT_EQ(Drop({Download("second.pdf")}), "") << "the ticket is Signed now";
    EXPECT_THAT(StoredTicket()->CustomerSignatureFile.OrEmpty(), HasText(".PDF"));

    Click("ResetButton");
    EXPECT_TRUE(SignatureSays("Not Yet Signed"));
    // Removing the attachment does not restore Draft: the ticket had been Signed, so it now asks
    // for a correction.
    EXPECT_EQ(StoredTicket()->Status, CorrectionRequired);
    EXPECT_FALSE(IsShown("OpenDocumentButton") || IsShown("ResetButton"));
}

TEST_F(SubmitScreen, AFailedWriteKeepsStrokesPageAndText)
{
    Click("SignButton");
    Scribble();
    {
        // The lock ends with the block, so the same SaveButton can succeed after it with the
        // strokes that were kept.
        const LockedDatabase locked;
        Click("SaveButton");
        EXPECT_THAT(AnswerDialog("OK"), HasText("There was an error saving the signature:"));
    }
    EXPECT_EQ(Strokes().size(), 2);
    EXPECT_EQ(TextOf("StatusBadge"), "Draft");
    Click("SaveButton");
    EXPECT_TRUE(SignatureSays("Ticket Signed") && WindowCloses());

    Click("KpiButton");
    // Looks for a control of the KPI form before submitting it, so that the click does not come
    // ahead of the form.
    Find("OnTime");
    Click("SubmitButton");
    Fill("SubmitDescriptionBox", "Perforated two intervals");
    {
        const LockedDatabase locked;
        Click("SubmitTicketButton");
        EXPECT_THAT(AnswerDialog("OK"), HasText("There was an error submitting your ticket:"));
        EXPECT_EQ(TextOf("StatusBadge"), "Signed");
        // Leaving the page also writes the text, which fails under the lock. OK closes the error,
        // and Cancel answers the next question by staying, so the text is still there.
        Click("DashboardMenuItem");
        AnswerDialog("OK");
        AnswerDialog("Cancel");
        Settle();
    }
    // With the lock gone, leaving stores the description. The status is still Signed because the
    // submit itself had failed.
    Click("TicketButton");
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(StoredTicket()->SubmitDescription, "Perforated two intervals");
    EXPECT_EQ(StoredTicket()->Status, Signed);
}

TEST_F(SubmitScreen, ASubmitWaitsForASignatureSavedAgainUnchanged)
{
    Click("KpiButton");
    Find("OnTime");
    Click("SubmitButton");
    Fill("SubmitDescriptionBox", "Perforated two intervals");
    Click("SignButton");
    Scribble();
    Click("SaveSignatureButton");
    ASSERT_TRUE(SignatureSays("Ticket Signed") && WindowCloses());
    const Text signature = StoredTicket()->CustomerSignatureEncoded;

    Click("SignButton");
    ASSERT_EQ(Strokes().size(), 2);
    ASSERT_TRUE(Find("SubmitTicketButton")->isEnabled());
    // Both clicks are made directly on the buttons, one right after the other, so the submit
    // arrives while the signature is still being saved. It has to wait: a save that finished later
    // could put Signed over Pending.
    Find<QAbstractButton>("SaveSignatureButton")->click();
    Find<QAbstractButton>("SubmitTicketButton")->click();
    WaitForPage(Pages::Dashboard);
    EXPECT_EQ(StoredTicket()->Status, Pending);
    EXPECT_EQ(StoredTicket()->CustomerSignatureEncoded, signature);
}

TEST_F(SubmitScreen, ATotalThatIsNoLongerTheStoredOneCannotBeSigned)
{
    Click("SignButton");
    Scribble();
    // Removes a line item while the signature window is open, so the customer would sign for a
    // total that no longer holds. The save must refuse and leave the ticket a Draft.
    Await(App::Repository().Tickets().DeleteAsync(*StoredTicket()->LineItems.begin()));
    Click("SaveButton");
    EXPECT_THAT(AnswerDialog("OK"), HasText("The ticket's total has changed."));
    EXPECT_EQ(StoredTicket()->Status, Draft);
}

TEST_F(SubmitScreen, ThereIsOneSignatureWindowAndItGoesWithThePage)
{
    Click("SignButton");
    Find("SignatureCanvas");
    // The second click must lead to the window already open, so the count stays at 1.
    Click("SignButton");
    Settle();
    EXPECT_EQ(App::Current().SecondaryViews.Count(), 1);
    Find("SignatureCanvas")->window()->close();
    EXPECT_TRUE(WindowCloses());

    Click("SignButton");
    // Saving an empty canvas just closes the window and does not sign.
    Click("SaveSignatureButton");
    EXPECT_TRUE(WindowCloses());
    EXPECT_EQ(StoredTicket()->Status, Draft) << "nothing was drawn";

    // Left while the signature is being stored: the next page waits for it, and stays away when it fails.
    Click("SignButton");
    Scribble();
    // Starts the save and navigates in the same breath, with no waiting in between, so the
    // navigation always meets an unfinished save.
    const auto saveAndLeave = [&] {
        Find<QAbstractButton>("SaveSignatureButton")->click();
        App::NavigateTo(Pages::TicketDetail, Id);
    };
    {
        const LockedDatabase locked;
        saveAndLeave();
        AnswerDialog("OK");
    }
    // The navigation was called off: the canvas is still open with both strokes, and the same
    // steps can be tried again.
    EXPECT_EQ(Strokes().size(), 2);
    saveAndLeave();
    WaitForPage(Pages::TicketDetail);
    EXPECT_EQ(TextOf("StatusBadge"), "Signed");
    EXPECT_TRUE(WindowCloses());

    Open(Pages::TicketSubmit, Id);
    // A stored signature that cannot be read gives an empty canvas instead of an error, and the
    // window still closes when the page is left.
    WriteFile(LocalFolder::FilePath("Signature-" + ToString(Id) + ".gif"), "GIF89a damaged");
    Click("SignButton");
    EXPECT_TRUE(Strokes().empty());
    Open(Pages::Dashboard);
    EXPECT_TRUE(WindowCloses());
}

TEST_F(SubmitScreen, TheOptionsExcludeEachOtherAndSigningWorksInTheFrame)
{
    Click("SendSignatureEmailBox");
    Fill("SignatureEmailBox", "a@bc");
    // Either option stands in for a signature and disables the other, so the first is switched off
    // before the second is chosen.
    EXPECT_TRUE(SignatureSays("Skipped: Sending for signature on submit!"));
    EXPECT_FALSE(Find("SubmitUnsignedBox")->isEnabled());
    Click("SendSignatureEmailBox");
    Click("SubmitUnsignedBox");
    // The line break is not part of the reason shown in the message.
    Fill("UnsignedReasonBox", "Company man had left\n");
    EXPECT_TRUE(SignatureSays("Skipped: Company man had left"));
    EXPECT_FALSE(Find("SendSignatureEmailBox")->isEnabled());
    MainWindow().resize(MainWindow().minimumSize());
    Inspect(&MainWindow(), "submit-unsigned");

    // Turns off the separate window, so SignButton now navigates to a page, and a save leads back
    // to the submit page instead of closing a window.
    App::Settings().SetUseAppWindow(false);
    Click("SignButton");
    WaitForPage(Pages::TicketSign);
    EXPECT_EQ(CellsOf("LineItemGrid", "Total").size(), 4);
    Scribble();
    Inspect(&MainWindow(), "sign-in-frame");

    Click("SaveButton");
    WaitForPage(Pages::TicketSubmit);
    EXPECT_TRUE(SignatureSays("Ticket Signed"));
    // A signed ticket needs no substitute for a signature, so both options disappear, even the one
    // that was ticked.
    EXPECT_FALSE(IsShown("SubmitUnsignedBox") || IsShown("SendSignatureEmailBox"));
}

} // namespace
} // namespace Velq

#include "SubmitPageTests.moc"
