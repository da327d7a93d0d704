#pragma once

#include "print/TicketPrinter.h"
#include "ui/Bindings.h"
#include "viewmodels/submit/TicketSubmitPageViewModel.h"
#include "views/SecondaryWindows.h"

class QDropEvent;

namespace Velq {

class DropArea;
class TicketSignPageViewModel;

/// A ticket's last station on the device: its three checks, its signature, and the submission.
class TicketSubmitPage : public Page
{
    Q_OBJECT

public:
    TicketSubmitPage();

    /// Null until the ticket is loaded.
    const Ref<TicketSubmitPageViewModel>& ViewModel() const { return _viewModel; }
    void SetViewModel(Ref<TicketSubmitPageViewModel> value);

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;
    void OnNavigatedFrom() override;

private:
    CommandBar* Commands();
    QWidget* SignatureCard();
    QWidget* SubmissionCard();

    Task<bool> Load(NavigationEventArgs e);
    /// Stores all that is typed, and says whether it could.
    Task<bool> SaveChanges();
    /// Waits for a signature that is being stored. False when that failed.
    Task<bool> PendingSignatureStored();

    Task<> Sign_OnClick();
    void ShowSignWindow();
    void SignatureUpdated(const Ref<FieldTicket>& ticket);
    Task<> Reset_OnClick();

    Task<> Attach_OnClick();
    Task<> OpenDocument_OnClick() { return _viewModel->OpenFile(); }
    void Attachment_OnDragEnter(QDropEvent* event);
    void Attachment_OnDragLeave();
    Task<> Attachment_OnDrop(QDropEvent* event);
    Task<> Attaching(Task<> upload);

    Task<> SubmitTicket_OnClick();
    Task<> Submit();
    void OnSubmitTicketComplete();
    Task<> Print_OnClick();
    void RefreshButton_Click();
    void TicketButton_Click();
    void KpiButton_Click();

    Ref<TicketSubmitPageViewModel> _viewModel;
    Bindings<TicketSubmitPageViewModel> _bind;
    DropArea* PageGrid = nullptr;
    TicketPrinter printHelper{this};
    SecondaryWindows _windows;
    /// Of the signature window, while that is open or still saving.
    std::weak_ptr<TicketSignPageViewModel> _signing;
};

} // namespace Velq
