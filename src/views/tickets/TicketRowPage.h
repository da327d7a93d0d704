#pragma once

#include "ui/Bindings.h"
#include "viewmodels/tickets/FieldTicketRowViewModel.h"
#include "views/AppWindowPage.h"

namespace Velq {

/// What the four row editors do whatever their row is: save, cancel or remove, one at a time, and then close. A failure
/// is shown in the editor's own window, which stays open with its values.
class TicketRowPageBase : public AppWindowPage
{
    Q_OBJECT

public:
    bool IsBusy() const override { return _busy && !_done; }

protected:
    /// `noun` names the row in messages: "line item".
    void ComposeEditor(const QString& title, const QString& noun, const LayoutItem& form, QWidget* firstInput);
    virtual RowEditorViewModel& Editor() const = 0;

    void FocusFirstInput() { _firstInput->setFocus(); }
    /// A sentence under the form; empty for none.
    void ShowProblem(const QString& problem);
    /// Keeps a refusal that is on screen true to the row.
    void RecheckRefusal();

    /// Back leads to the ticket, never to an edit that was abandoned.
    bool IsKeptInHistory() const override { return false; }
    void showEvent(QShowEvent* event) override;

private:
    Task<> SaveLine_Click();
    Task<> CancelLine_Click();
    Task<> RemoveLine_Click();
    Task<> RunAndClose(std::function<Task<>()> operation, QString verb, QString doing);

    QString _noun;
    QWidget* _form = nullptr;
    QWidget* _firstInput = nullptr;
    TextBlock* _problem = nullptr;
    CommandBar* mainCommandBar = nullptr;
    QWidget* _windowButtons = nullptr;
    bool _busy = false;
    bool _done = false;
};

/// Base of a row editor page, whose navigation parameter is the Ref of its row.
template <class Model, class Row>
class TicketRowPage : public TicketRowPageBase
{
public:
    const Ref<Model>& ViewModel() const { return _viewModel; }

protected:
    /// The view model is there, and bound.
    virtual void OnOpened() {}

    Task<> OnNavigatedTo(NavigationEventArgs e) override
    {
        // A copy: the row is the ticket editor's own, which must not change until this one is saved.
        const auto given = e.ParameterAs<Ref<Row>>();
        const auto row = given ? New<Row>(*given) : New<Row>();
        _viewModel = New<Model>(row->TicketId, row);
        connect(_viewModel.get(), &BindableBase::PropertyChanged, this, &TicketRowPage::RecheckRefusal);
        _bind.SetSource(_viewModel);
        OnPropertyChanged("ViewModel");
        OnOpened();
        FocusFirstInput();
        co_return;
    }

    Bindings<Model> _bind;

private:
    RowEditorViewModel& Editor() const override { return *_viewModel; }

    Ref<Model> _viewModel;
};

} // namespace Velq
