#pragma once

#include "print/TicketPrinter.h"
#include "services/App.h"
#include "services/Pages.h"
#include "ui/Bindings.h"
#include "ui/controls/Progress.h"
#include "ui/grid/DataGridCommand.h"
#include "viewmodels/tickets/TicketViewModel.h"
#include "views/SecondaryWindows.h"

namespace Velq {

class TicketSection;

/// The ticket editor. Its parameter is a ticket's id; a job order's id or nothing starts a new ticket, stored at once.
class TicketDetailPage : public Page
{
    Q_OBJECT

public:
    TicketDetailPage();

    static const Ref<Velq::MainViewModel>& MainViewModel() { return App::ViewModel(); }

    /// Null until the ticket has been loaded.
    const Ref<TicketViewModel>& ViewModel() const { return _viewModel; }

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;
    void OnNavigatedFrom() override;
    bool IsKeptInHistory() const override { return !_isDeleted; }

private:
    CommandBar* Commands();
    void SetViewModel(const Ref<TicketViewModel>& value);
    Task<> Load(Guid id);
    Task<> StartTicket(Ref<FieldTicket> ticket);
    QScrollBar& ScrollBar() const;

    /// Shows a failure under `firstLine`, and says whether the ticket was saved.
    Task<bool> Save(QString firstLine);
    Task<bool> SaveBeforeLeaving();
    Task<> SaveAndOpen(PageId page);
    /// Takes no input while it runs.
    Task<> Delete();

    Task<> SaveButton_Click();
    Task<> DeleteButton_Click();
    Task<> CloneButton_Click();
    Task<> Print_OnClick();
    Task<> RefreshButton_Click();
    Task<> KpiButton_Click() { return SaveAndOpen(Pages::Kpi); }
    Task<> SubmitButton_Click() { return SaveAndOpen(Pages::TicketSubmit); }

    Task<> AddLineItem_Click();
    Task<> AddHours_Click();
    Task<> AddEquipment_Click();
    Task<> AddEmployee_Click();
    template <class Row>
    Task<> AddRow(PageId pageType, Ref<Row> row);
    void BeginEditRow(const std::any& parameter);
    void ShowWindow(PageId pageType, std::any model);

    const Ref<DataGridCommand> EditRowCommand;
    ProgressRing* const OrderLoadingProgressRing = Make<ProgressRing>("OrderLoadingProgressRing");
    TextBlock* const _loadFailure = Make<TextBlock>("LoadFailureText", "", TextStyle::Body, Tone::Danger)->Wrapped();
    std::vector<TicketSection*> _sections;
    Ref<TicketViewModel> _viewModel;
    Bindings<TicketViewModel> _bind;
    SecondaryWindows _rowEditors;
    TicketPrinter _printer{this};
    /// False while the store has no header that rows could belong to.
    bool _isStored = false;
    bool _isDeleted = false;
};

} // namespace Velq
