/*
 * Declares the questionnaire page, whose view model arrives after construction and is replaced on
 * a refresh, so its bindings start without a source.
 */
#pragma once

#include "services/Pages.h"
#include "ui/Bindings.h"
#include "ui/navigation/Page.h"
#include "viewmodels/kpi/KpiViewModel.h"

namespace Velq {

class KpiQuestions;

/// The KPI questionnaire of one ticket.
class KpiPage : public Page
{
    Q_OBJECT

public:
    KpiPage();

    /// Null until the ticket and its entry are loaded.
    const Ref<KpiViewModel>& ViewModel() const { return _viewModel; }
    // Moves the page and its fixed questions to the given view model; passing the current one
    // changes nothing.
    void SetViewModel(Ref<KpiViewModel> value);

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;
    Task<bool> OnNavigatingFrom(NavigationEventArgs e) override;

private:
    CommandBar* Commands();
    QWidget* MakeSection(const Ref<KpiSectionEntryViewModel>& section);

    Task<bool> Load();
    /// Both say whether they succeeded.
    Task<bool> Save();
    // Also true when there is nothing to save, so a caller may go on with leaving or reloading.
    Task<bool> SaveOrDropChanges();
    Task<> SaveAndOpen(PageId page);

    Task<> SaveButton_Click();
    Task<> TicketButton_Click() { return SaveAndOpen(Pages::TicketDetail); }
    Task<> SubmitButton_Click() { return SaveAndOpen(Pages::TicketSubmit); }
    Task<> RefreshButton_Click();
    void AddNewSection_Click(const Ref<KPISectionConfig>& config);
    static bool NumericTextBox_OnBeforeTextChanging(const QString& newText);

    // The arguments of the latest arrival, from which a refresh loads again.
    NavigationEventArgs _arrival;
    Ref<KpiViewModel> _viewModel;
    Bindings<KpiViewModel> _bind;
    KpiQuestions* _questions;
    Button* SaveButton = nullptr;
};

} // namespace Velq
