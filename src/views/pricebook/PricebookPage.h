#pragma once

#include "ui/Bindings.h"
#include "ui/controls/TextBox.h"
#include "ui/grid/DataGrid.h"
#include "ui/navigation/AppWindow.h"
#include "ui/navigation/Page.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/pricebook/PricebookPageViewModel.h"

namespace Velq {

/// The price book, the same in the main frame and in a window of its own.
class PricebookPage : public Page
{
    Q_OBJECT

public:
    PricebookPage();

    const Ref<PricebookPageViewModel>& ViewModel() const { return _viewModel; }
    static const Ref<Velq::MainViewModel>& MainViewModel();

    /// Null in the main frame.
    AppWindow* MyAppWindow() const { return _myAppWindow; }
    void SetMyAppWindow(AppWindow* window) { _myAppWindow = window; }

protected:
    Task<> OnNavigatedTo(NavigationEventArgs e) override;

private:
    void ReloadData();
    void ProductSearch_TextChanged();
    void Filter_SelectionChanged();
    void DataGrid_Sorting(int column);

    const Ref<PricebookPageViewModel> _viewModel = New<PricebookPageViewModel>();
    Bindings<PricebookPageViewModel> _bind{_viewModel};
    TextBox* ProductSearchBox;
    DataGrid<PricebookItemDataViewModel>* _products;
    QPointer<AppWindow> _myAppWindow;
};

} // namespace Velq
