/*
 * Loads or starts a ticket, shows it in the header, rows and totals sections, and sees to saving,
 * deleting, cloning and row editing. Navigation leads through Load to SetViewModel, which gives
 * the sections and the bindings the same view model. Adding a row depends on _isStored, since a
 * row needs a stored header, while _isDeleted keeps a deleted ticket's page out of the history.
 * Work that resumes after a wait checks Frame() where the page may have been left in the meantime.
 */
#include "views/tickets/TicketDetailPage.h"

#include "core/Log.h"
#include "services/App.h"
#include "ui/controls/Editor.h"
#include "ui/navigation/ContentDialog.h"
#include "viewmodels/tickets/FieldTicketBuilder.h"
#include "viewmodels/tickets/FieldTicketHoursViewModel.h"
#include "views/Prompts.h"
#include "views/StatusDisplay.h"
#include "views/tickets/TicketHeaderSection.h"
#include "views/tickets/TicketRowsSection.h"
#include "views/tickets/TicketTotalsBar.h"

#include <QScopeGuard>
#include <QScrollBar>

namespace Velq {
namespace {

using Ticket = TicketViewModel;

constexpr auto SaveFailure = "There was an error saving your ticket:";
constexpr auto SaveFailureOnTheWay = "There was an error saving the Field Ticket:";

/// The page's parameter when the history leads back to it: the ticket it showed, even if it was opened to start one.
struct Bookmark
{
    Guid TicketId;
    int ScrollPosition = 0;
};

/// The page grows to its full height over several turns of the event loop.
void ScrollOnceLaidOut(QScrollBar& bar, int position)
{
    // The helper object is the context of both connections, so deleting it ends them together. A
    // scroll bar clamps its value: for position 900 and a maximum of 400 it lands on 400 and the
    // helper stays; once the maximum reaches 1200 it lands on 900 and the helper goes. Scrolling
    // by the user emits actionTriggered, which setValue does not, and gives up the restoring.
    auto* waiting = new QObject(&bar);
    QObject::connect(&bar, &QScrollBar::actionTriggered, waiting, &QObject::deleteLater);
    QObject::connect(&bar, &QScrollBar::rangeChanged, waiting, [&bar, position, waiting] {
        bar.setValue(position);
        if (bar.value() == position)
            waiting->deleteLater();
    });
}

QString NameOf(const Ticket& ticket)
{
    return "Ticket # " + ticket.TicketNumber().OrEmpty();
}

} // namespace

TicketDetailPage::TicketDetailPage()
    : EditRowCommand(
          New<DataGridUserCommand>(CommandId::BeginEdit, std::bind_front(&TicketDetailPage::BeginEditRow, this)))
{
    auto* title = Title("Ticket");
    auto* status = Make<Badge>("StatusBadge");
    auto* header = Make<TicketHeaderSection>("");
    auto* rows = Make<TicketRowsSection>("", EditRowCommand);
    auto* totals = Make<TicketTotalsBar>("TotalsBar");
    QWidget* content = Panel(Column({header, rows}), "MainContent");
    _sections = {header, rows, totals};

    Compose({
        .Heading = Row({title, status, Stretch()}, 2 * Theme::Gap),
        .Commands = Commands(),
        .Body = Column({Align(OrderLoadingProgressRing, Qt::AlignHCenter), _loadFailure, content}),
        .Footer = totals,
    });
    _loadFailure->hide();

    _bind.Text(title, NameOf);
    _bind.Visible(status, &Ticket::IsLoaded);
    _bind.OneWay([](Ticket& ticket) { return ticket.Model()->Status; },
                 [status](RemoteTicketStatus value) { status->Set(Format::Name(value), ToneOf(value)); });
    _bind.OneWay(&Ticket::IsLoading, [this](bool loading) { OrderLoadingProgressRing->setVisible(loading); });
    _bind.Visible(content, &Ticket::IsLoaded);
    _bind.Visible(totals, &Ticket::IsLoaded);

    OnClick(rows->AddLineItemButton, &TicketDetailPage::AddLineItem_Click);
    OnClick(rows->AddHoursButton, &TicketDetailPage::AddHours_Click);
    OnClick(rows->AddEquipmentButton, &TicketDetailPage::AddEquipment_Click);
    OnClick(rows->AddEmployeeButton, &TicketDetailPage::AddEmployee_Click);
}

CommandBar* TicketDetailPage::Commands()
{
    auto* commands = Make<CommandBar>("mainCommandBar");
    // Each button's enabled state is bound to the view model, so replacing the ticket needs no
    // extra work here.
    const auto add = [&](const char* name, const char* label, const char* icon, auto enabled, auto handler) {
        Button* button = commands->Add(name, label, icon);
        _bind.Enabled(button, enabled);
        OnClick(button, handler);
        return button;
    };
    using Self = TicketDetailPage;
    const auto canDelete = [](Ticket& ticket) { return ticket.IsLoaded() && ticket.CanDelete(); };
    add("SaveButton", "Save", "save", &Ticket::CanRevert, &Self::SaveButton_Click)->SetKind(ButtonKind::Primary);
    add("DeleteButton", "Delete", "delete", canDelete, &Self::DeleteButton_Click);
    add("CloneButton", "Clone", "content_copy", &Ticket::IsLoaded, &Self::CloneButton_Click);
    add("PrintButton", "Print", "print", &Ticket::IsLoaded, &Self::Print_OnClick);
    add("RefreshButton", "Refresh", "refresh", &Ticket::IsLoaded, &Self::RefreshButton_Click);
    add("KpiButton", "KPI", "fact_check", &Ticket::IsLoaded, &Self::KpiButton_Click);
    add("SubmitButton", "Submit", "send", &Ticket::IsLoaded, &Self::SubmitButton_Click);
    return commands;
}

void TicketDetailPage::SetViewModel(const Ref<TicketViewModel>& value)
{
    // The previous view model is released after the sections and bindings have moved on, so
    // resetting it does not disturb what the page shows. The new one must not be null, as it is
    // subscribed to below.
    const auto previous = std::exchange(_viewModel, value);
    for (TicketSection* section : _sections)
        section->SetViewModel(value);
    _bind.SetSource(value);
    if (previous) {
        previous->UnsubscribeFromRowUpdates();
        previous->ResetLoaded();
    }
    value->SubscribeToRowUpdates();
    OnPropertyChanged("ViewModel");
}

Task<> TicketDetailPage::OnNavigatedTo(NavigationEventArgs e)
{
    _printer.Register();
    // This points into e, which was taken by value and therefore lives in the coroutine's frame
    // across the wait below.
    const auto* bookmark = std::any_cast<Bookmark>(&e.Parameter);
    // Connected before loading, so that the range changes caused by the arriving content are seen.
    if (bookmark)
        ScrollOnceLaidOut(ScrollBar(), bookmark->ScrollPosition);
    try {
        co_await Load(bookmark ? bookmark->TicketId : e.ParameterAs<Guid>());
        // The history has led back to a ticket that was deleted on a later visit.
        _isDeleted = bookmark && !_isStored;
        if (_isDeleted)
            Navigate(Pages::Dashboard);
    } catch (...) {
        Log::Error("Unable to open the ticket", std::current_exception());
        // Loading can fail before there is a view model to drive the ring through its binding.
        OrderLoadingProgressRing->hide();
        _loadFailure->setText("The ticket could not be opened: " + MessageOf(std::current_exception()));
        _loadFailure->show();
    }
}

// A null id starts an empty ticket. Other ids are tried as a job order first, which starts a
// ticket from that order, and then as a ticket.
Task<> TicketDetailPage::Load(Guid id)
{
    if (id.isNull()) {
        co_await StartTicket(FieldTicketBuilder::CreateFieldTicket());
        co_return;
    }

    if (const auto order = co_await App::Repository().Orders().GetAsync(id)) {
        if (Frame())
            co_await StartTicket(FieldTicketBuilder::CreateFieldTicket(order));
        co_return;
    }

    auto ticket = co_await TicketViewModel::GetTicket(id);
    _isStored = ticket != nullptr;
    if (!ticket) {
        // An id that matches nothing still gives the page a ticket to show, dated today; _isStored
        // is false, so adding a row saves the header first.
        ticket = New<FieldTicket>();
        ticket->TicketDate = ticket->EndDate = DateTime::Today();
    }
    if (Frame())
        SetViewModel(New<TicketViewModel>(ticket));
}

Task<> TicketDetailPage::StartTicket(Ref<FieldTicket> ticket)
{
    SetViewModel(New<TicketViewModel>(std::move(ticket)));
    // Marking the unsaved ticket as modified keeps it from being left behind without a question.
    if (!co_await Save(SaveFailure))
        _viewModel->SetIsModified(true);
}

Task<bool> TicketDetailPage::OnNavigatingFrom(NavigationEventArgs)
{
    if (!_viewModel)
        co_return true;
    // An editor window with work in progress comes to the front and stops the departure. After a
    // deletion this check is skipped.
    if (!_isDeleted && _rowEditors.SwitchToBusyWindow())
        co_return false;
    if (_viewModel->CanRevert() &&
        !co_await Prompts::MayLeave(this, NameOf(*_viewModel), [this] { return SaveBeforeLeaving(); }))
        co_return false;
    // Recorded once leaving is settled, so a cancelled departure leaves the parameter alone. A
    // null id is left out because Load would read it as a request for a new ticket.
    if (Frame() && !_viewModel->Id().isNull())
        Frame()->SetCurrentParameter(Bookmark{_viewModel->Id(), ScrollBar().value()});
    co_return true;
}

QScrollBar& TicketDetailPage::ScrollBar() const
{
    // Requires the scroll area to be a direct child of the page; moving it inside another widget
    // would make this a null dereference.
    return *findChild<QScrollArea*>({}, Qt::FindDirectChildrenOnly)->verticalScrollBar();
}

void TicketDetailPage::OnNavigatedFrom()
{
    // Null when the page is left before loading has finished.
    if (_viewModel)
        _viewModel->UnsubscribeFromRowUpdates();
    _printer.Unregister();
    _rowEditors.CloseWindowsIfOpen();
}

Task<bool> TicketDetailPage::Save(QString firstLine)
{
    const bool saved = co_await Prompts::Attempt(this, _viewModel->SaveTicketAsync(), "Unable to save", firstLine);
    // A later failure does not clear the flag, because the header from the earlier save is still
    // in the store.
    _isStored = _isStored || saved;
    co_return saved;
}

Task<bool> TicketDetailPage::SaveBeforeLeaving()
{
    // The page takes input while the store is busy, and nobody will be asked a second time.
    while (_viewModel->CanRevert()) {
        if (!co_await Save(SaveFailure))
            co_return false;
        // Text typed during the save may still sit in the focused editor. Committing it can make
        // CanRevert true again, which leads to another round.
        CommitFocusedEditor(this);
    }
    co_return true;
}

Task<> TicketDetailPage::SaveAndOpen(PageId page)
{
    if (!_viewModel->Validate())
        co_return;
    // After a failure the ticket is still modified, so leaving asks what to do about that.
    co_await Save(SaveFailureOnTheWay);
    // Runs whether or not the save succeeded; only failed validation keeps the user here.
    Navigate(page, _viewModel->Id());
}

Task<> TicketDetailPage::SaveButton_Click()
{
    if (co_await Save(SaveFailure))
        _printer.Prepare(_viewModel->Model());
}

Task<> TicketDetailPage::DeleteButton_Click()
{
    const ContentDialog question{.Title = "Are you sure you want to delete this ticket?",
                                 .Content = "This cannot be undone!",
                                 .PrimaryButtonText = "Delete Ticket",
                                 .CloseButtonText = "Cancel",
                                 .PrimaryButtonKind = ButtonKind::Danger};
    if (co_await question.ShowAsync(this) != ContentDialogResult::Primary)
        co_return;

    // A header or a row saved from here on would outlive the ticket.
    _rowEditors.CloseWindowsIfOpen();
    // Set before navigating, since both OnNavigatingFrom and IsKeptInHistory consult it on the way
    // out.
    _isDeleted =
        co_await Prompts::Attempt(this, Delete(), "Unable to delete", "There was an error deleting your ticket:");
    if (!_isDeleted)
        co_return;
    _viewModel->ResetLoaded();
    if (Frame() && Frame()->CanGoBack())
        GoBack();
    else
        Navigate(Pages::Dashboard);
}

Task<> TicketDetailPage::Delete()
{
    // The local reference keeps the same view model through the wait, and the guard ends its
    // loading state even when the deletion throws.
    const auto ticket = _viewModel;
    ticket->SetIsLoading(true);
    const auto ended = qScopeGuard([&] { ticket->SetIsLoading(false); });
    co_await ticket->DeleteTicketAsync();
}

Task<> TicketDetailPage::CloneButton_Click()
{
    if (!_viewModel->Validate())
        co_return;
    Ref<FieldTicket> clone;
    // The lambda captures by reference and its coroutine uses those captures after suspending, so
    // it is a named local that lives until Attempt has finished. On failure clone is not touched.
    const auto cloning = [&]() -> Task<> { clone = co_await _viewModel->CloneTicketAsync(); };
    if (co_await Prompts::Attempt(this, cloning(), "Unable to save", SaveFailureOnTheWay))
        Navigate(Pages::TicketDetail, clone->LocalId);
}

Task<> TicketDetailPage::Print_OnClick()
{
    return _printer.PrintAsync(_viewModel->Model());
}

Task<> TicketDetailPage::RefreshButton_Click()
{
    const auto stored = co_await TicketViewModel::CreateFromGuid(_viewModel->Id());
    if (!Frame())
        co_return;
    SetViewModel(stored);
    // The stored ticket may have become read-only, and its row editors have no place then.
    if (stored->ViewMode())
        _rowEditors.CloseWindowsIfOpen();
}

template <class Row>
Task<> TicketDetailPage::AddRow(PageId pageType, Ref<Row> row)
{
    // Rows refer to the ticket's id, so the header is stored first; if that fails, no editor
    // opens.
    if (!_isStored && !co_await Save(SaveFailure))
        co_return;
    row->TicketId = _viewModel->Id();
    ShowWindow(pageType, row);
}

Task<> TicketDetailPage::AddLineItem_Click()
{
    return AddRow(Pages::TicketLineItem, FieldTicketLineItemViewModel::NewLine());
}

Task<> TicketDetailPage::AddHours_Click()
{
    const auto& earlier = _viewModel->Hours();
    const auto row = New<FieldTicketHours>();
    // A new row starts where the latest one ended: with arrivals at 14:00 and 18:30 it departs at
    // 18:30. Without rows it departs six hours after TicketDate, 06:00 for a date held at
    // midnight. The empty case is separate because ranges::max needs at least one element.
    row->Departure = earlier.IsEmpty() ? _viewModel->Model()->TicketDate + std::chrono::hours(6)
                                       : std::ranges::max(earlier, {}, &FieldTicketHours::Arrival)->Arrival;
    row->Arrival = row->Departure + FieldTicketHoursViewModel::UsualShift;
    return AddRow(Pages::TicketHours, row);
}

Task<> TicketDetailPage::AddEquipment_Click()
{
    return AddRow(Pages::TicketEquipment, New<FieldTicketEquipment>());
}

Task<> TicketDetailPage::AddEmployee_Click()
{
    const auto row = New<FieldTicketEmployee>();
    // The crew member starts with the ticket's own job type; object and id are set together so
    // that they agree.
    row->JobType = _viewModel->JobType();
    row->JobTypeId = _viewModel->Model()->JobTypeId;
    return AddRow(Pages::TicketEmployee, row);
}

void TicketDetailPage::BeginEditRow(const std::any& parameter)
{
    const auto* context = std::any_cast<EditContext>(&parameter);
    // Rows can send the command for a read-only ticket as well, so the mode is tested here.
    if (!context || !_viewModel->EditMode())
        return;
    // any_cast matches exact types, and an item of another type is ignored. Display view models
    // are unwrapped to their models, giving editors the same kind of object as AddRow does; hours
    // rows are models already.
    const std::any* item = &context->CellInfo.Item;
    if (const auto* line = std::any_cast<Ref<FieldTicketLineItemDisplayViewModel>>(item))
        ShowWindow(Pages::TicketLineItem, (*line)->Model());
    else if (const auto* unit = std::any_cast<Ref<FieldTicketEquipmentDisplayViewModel>>(item))
        ShowWindow(Pages::TicketEquipment, (*unit)->Model());
    else if (const auto* member = std::any_cast<Ref<FieldTicketEmployeeDisplayViewModel>>(item))
        ShowWindow(Pages::TicketEmployee, (*member)->Model());
    else if (const auto* hours = std::any_cast<Ref<FieldTicketHours>>(item))
        ShowWindow(Pages::TicketHours, *hours);
}

void TicketDetailPage::ShowWindow(PageId pageType, std::any model)
{
    // Navigating to the editor makes this page go through OnNavigatingFrom, whereas a separate
    // window leaves it in place.
    if (!App::Settings().UseAppWindow())
        Navigate(pageType, std::move(model));
    else if (Frame())
        _rowEditors.Open(*this, pageType, std::move(model));
}

} // namespace Velq
