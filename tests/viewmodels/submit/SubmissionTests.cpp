/*
 * Takes a stored ticket through signing, attaching a document and submitting, and checks that the
 * store, the shown ticket and the files agree when the store has moved on, an edit overlaps a
 * save, or a write fails. The network is off, and the tests themselves change the stored ticket
 * behind the view model. Actions are awaited for their result or error, then the stored state is
 * read again.
 */
#include "harness/HeadlessApp.h"
#include "harness/PracticeTest.h"
#include "harness/StoredTickets.h"
#include "platform/LocalFolder.h"
#include "services/AttachmentManager.h"
#include "support/LockedDatabase.h"
#include "viewmodels/TicketSavingException.h"
#include "viewmodels/submit/TicketSignPageViewModel.h"
#include "viewmodels/submit/TicketSubmitPageViewModel.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Velq {
namespace {

using namespace Testing;
using enum RemoteTicketStatus;

class Submission : public PracticeTest
{
protected:
    void SetUp() override
    {
        PrepareDevice();
        Network.SetOnline(false);
        Application.emplace();
        Show();
    }

    // Builds the view model anew from the stored ticket, so what it shows is current until the
    // store changes again.
    void Show() { Submit = New<TicketSubmitPageViewModel>(StoredTicket(), nullptr); }

    QString Download(const QString& name, const QByteArray& content) const
    {
        WriteFile(Downloads.filePath(name), content);
        return Downloads.filePath(name);
    }

    QString Copy(const char* type = ".pdf") const
    {
        return LocalFolder::FilePath("SignedAttachment-" + ToString(Submit->Ticket()->LocalId) + type);
    }

    QTemporaryDir Downloads;
    std::optional<HeadlessApp> Application;
    Ref<TicketSubmitPageViewModel> Submit;
};

TEST_F(Submission, WhatTheSyncDidMeanwhileIsNotTurnedBack)
{
    ChangeStoredTicket([](FieldTicket& ticket) { ticket.Status = Pending; });
    Show();
    // The store moves on while the view model still shows Pending; the save must add its own field
    // and leave these two alone.
    ChangeStoredTicket([](FieldTicket& ticket) {
        ticket.Status = Submitted;
        ticket.WellName = "Corrected by the office";
    });
    Submit->SetSubmitUnsigned(true);
    Await(Submit->SaveChanges());
    EXPECT_EQ(StoredTicket()->Status, Submitted);
    EXPECT_EQ(StoredTicket()->WellName, "Corrected by the office");
    EXPECT_TRUE(StoredTicket()->CustomerSignatureSkipped);

    ChangeStoredTicket([](FieldTicket& ticket) { ticket.Status = Approved; });
    Submit->SetSubmitDescription("Long enough to be sent");
    const auto sign = New<TicketSignPageViewModel>(Submit->Ticket());
    // The shown ticket is behind the stored Approved, so these steps are refused. The refusal also
    // brings the shown status up to date, which is why the same reset succeeds afterwards.
    EXPECT_THROW(Await(Submit->ResetSignature()), TicketSavingException);
    EXPECT_THROW(Await(Submit->SubmitTicket(nullptr)), TicketSavingException);
    EXPECT_THROW(Await(Submit->UploadSelectedFile(Download("a.pdf", "%PDF"))), TicketSavingException);
    EXPECT_THROW(Await(sign->SaveEncodedSignature("png")), TicketSavingException);
    EXPECT_EQ(StoredTicket()->Status, Approved);
    EXPECT_EQ(Submit->Ticket()->Status, Approved);
    EXPECT_FALSE(QFile::exists(Copy()));

    Await(Submit->ResetSignature());
    EXPECT_EQ(StoredTicket()->Status, CorrectionRequired) << "a reset of what is shown goes through";
}

TEST_F(Submission, AnEditDuringASaveIsStillToBeSaved)
{
    Submit->SetSubmitDescription("First");
    auto save = Submit->SaveChanges();
    Submit->SetSubmitDescription("123456789");
    Await(std::move(save));
    EXPECT_TRUE(Submit->IsModified());
    // Nine characters are too few to submit; the ten set below are enough.
    EXPECT_FALSE(Await(Submit->SubmitTicket(nullptr)));

    Submit->SetSubmitDescription("1234567890");
    auto submit = Submit->SubmitTicket(nullptr);
    // This save overlaps the submission and must not put the status back from Pending.
    Await(Submit->SaveChanges());
    EXPECT_TRUE(Await(std::move(submit)));
    EXPECT_EQ(StoredTicket()->Status, Pending);
    EXPECT_EQ(StoredTicket()->SubmitDescription, "1234567890");
}

TEST_F(Submission, AStepThatIsNotStoredLeavesTicketAndFilesAsTheyWere)
{
    const auto sign = New<TicketSignPageViewModel>(Submit->Ticket());
    const auto strokes = New<InkStrokeContainer>();
    strokes->Add({{{{10, 10}}, {{90, 40}}}});
    EXPECT_THROW(Await(sign->SaveEncodedSignature(nullptr)), TicketSavingException);
    EXPECT_EQ(StoredTicket()->Status, Draft);

    Await(sign->SaveSignature(strokes));
    Await(Submit->UploadSelectedFile(Download("a.pdf", "first")));
    Submit->SetSubmitDescription("Long enough to be sent");
    const FieldTicket before = *Submit->Ticket();
    {
        // Writes fail while this lock lives; the braces end it before the ticket and the files are
        // checked.
        const LockedDatabase locked;
        strokes->Add({{{{500, 200}}}});
        EXPECT_THROW(Await(sign->SaveSignature(strokes)), TicketSavingException);
        EXPECT_THROW(Await(Submit->UploadSelectedFile(Download("b.pdf", "second"))), TicketSavingException);
        EXPECT_THROW(Await(Submit->ResetSignature()), TicketSavingException);
        // The callback may not run, as nothing was submitted.
        EXPECT_THROW(Await(Submit->SubmitTicket([] { ADD_FAILURE(); })), TicketSavingException);
    }
    EXPECT_EQ(Submit->Ticket()->Status, Signed);
    EXPECT_EQ(Submit->Ticket()->CustomerSignatureEncoded, before.CustomerSignatureEncoded);
    EXPECT_TRUE(Submit->HasFile() && Submit->IsModified() && Submit->IsIdle());
    EXPECT_EQ(ReadFile(Copy()), "first");
    Await(AttachmentManager().LoadSignatureImageAsync(ToString(before.LocalId), strokes));
    // The container held two strokes when the save failed; what is read back is the one saved
    // earlier.
    EXPECT_EQ(strokes->Count(), 1);
}

TEST_F(Submission, ABadDocumentNeverReplacesTheGoodOne)
{
    Await(Submit->UploadNewFile());
    EXPECT_FALSE(Submit->Signed()) << "nothing was picked";
    Application->FileToPick = Download("Scan.PDF", "signed");
    Await(Submit->UploadNewFile());
    EXPECT_EQ(StoredTicket()->CustomerSignatureFile, QFileInfo(Copy(".PDF")).fileName());
    // The source is the stored copy itself, which must survive being uploaded onto itself.
    Await(Submit->UploadSelectedFile(Copy(".PDF")));

    ASSERT_TRUE(QFile::resize(Download("huge.PDF", "x"), AttachmentManager::DocumentSizeLimit + 1));
    // Opening a pipe for reading normally blocks until a writer comes, so it has to be refused
    // before that.
    ASSERT_EQ(mkfifo(qPrintable(Downloads.filePath("pipe.PDF")), 0600), 0);
    Download("empty.PDF", "");
    Download("run.desktop", "x");
    for (const char* name : {"huge.PDF", "pipe.PDF", "empty.PDF", "missing.PDF", "run.desktop"})
        EXPECT_THROW(Await(Submit->UploadSelectedFile(Downloads.filePath(name))), Error) << name;

    const QString good = Download("good.PDF", QByteArray(2000, 'x'));
    EXPECT_THROW(Await(AttachmentManager().UploadSignatureAttachmentAsync("/../../out", good)), ArgumentError);
    EXPECT_THROW(Await(AttachmentManager().LaunchAttachmentAsync("../good.PDF")), ArgumentError);

    // As on a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1000, usual.rlim_max};
    // Writing past the size limit raises SIGXFSZ, which ends the process by default; ignored, the
    // write fails with an error instead. The file of 2000 bytes was made before the limit of 1000,
    // and only the soft limit is lowered, so it can be raised again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(Await(Submit->UploadSelectedFile(good)), Error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadFile(Copy(".PDF")), "signed");
}

} // namespace
} // namespace Velq
