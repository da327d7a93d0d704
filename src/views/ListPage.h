/*
 * Builds a list page from a short description and keeps its view model, filters, search box and
 * grid in step. Arriving loads the rows; a changed filter or a submitted search queries the view
 * model, while typing only updates the suggestions. The grid and the view model share one
 * selection, and double tap, opening key, menu and edit command all open the row it holds. Derived
 * pages supply the description and add commands of their own.
 */
#pragma once

#include "services/App.h"
#include "ui/Converters.h"
#include "ui/controls/CollapsibleSearchBox.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridHelper.h"
#include "ui/navigation/Page.h"
#include "viewmodels/ListPageViewModel.h"
#include "viewmodels/MainViewModel.h"
#include "views/ListFilters.h"

namespace Velq {

/// The texts that are there, on one line of a suggestion.
inline QString Dotted(std::initializer_list<Text> texts)
{
    // Empty texts are dropped before the join, so no separator is left dangling: "A", "" and "C"
    // give "A · C", and no texts at all give an empty string.
    QStringList present;
    for (const Text& text : texts) {
        if (!text.IsNullOrEmpty())
            present += text.OrEmpty();
    }
    return present.join(" · ");
}

/// A grid under four filters and a search box, whose rows open another page: all that the order list and the ticket
/// list share. `Model` is the ListPageViewModel of `Row`.
template <class Model, class Row>
class ListPage : public Page
{
public:
    const Ref<Model>& ViewModel() const { return _viewModel; }
    // The type is written with Velq:: because inside the class the method's own name hides it.
    static const Ref<Velq::MainViewModel>& MainViewModel() { return App::ViewModel(); }

protected:
    /// What makes the page one list and not the other.
    struct Description
    {
        QString Title;
        QString EmptyText;
        const char* GridName;
        std::vector<typename DataGrid<Row>::Column> Columns;
        const char* SearchBoxName;
        QString SearchHint;
        // A plain function pointer, so a lambda given here must capture nothing. The same goes for
        // IsOpeningKey.
        Suggestion (*SummaryTemplate)(const Ref<Row>&);
        /// Where opening a row leads.
        PageId DetailPage;
        // Called for each key that the grid reports, so it must not be null.
        bool (*IsOpeningKey)(int key);
    };

    explicit ListPage(const Description& list)
        : _commands(Make<CommandBar>("mainCommandBar")),
          _grid(DataGrid<Row>::Make(list.GridName, list.Title, list.Columns)),
          _detailPage(list.DetailPage),
          _isOpeningKey(list.IsOpeningKey)
    {
        auto* search = Make<CollapsibleSearchBox>(list.SearchBoxName, SearchCollapseWidth, SearchWidth);
        _commands->layout()->addWidget(search);
        // The page keeps the inner box, since its text and its signals are what the handlers work
        // with.
        _search = search->AutoSuggestBox();
        _search->setPlaceholderText(list.SearchHint);
        _search->SetListWidth(2 * SearchWidth);
        // The box gets the address of the view model's own collection, so that collection must
        // stay in place while the box uses it.
        _search->SetItems(&_viewModel->Suggestions(), list.SummaryTemplate);
        auto* refresh = _commands->Add("RefreshButton", "Refresh", "refresh");

        // Filters() runs here and connects the filter boxes to a handler that reads _search, so
        // _search has to be set before this call.
        Compose({
            .Heading = Title(list.Title),
            .Commands = _commands,
            .Body = FilteredGridCard(_bind, Filters(), _grid, list.EmptyText),
            .Scrolls = false,
        });

        _bind.Items(_grid, &Model::Items);
        // A row picked in the grid becomes the view model's Selected, and a change there goes back
        // to the grid. That is why the methods that open a row need to ask only the view model.
        _bind.TwoWay(_grid, &Model::Selected, &Model::SetSelected);

        On(_search, &AutoSuggestBox::TextTyped, &ListPage::Search_TextChanged);
        On(_search, &AutoSuggestBox::QuerySubmitted, &ListPage::Search_QuerySubmitted);
        On(_grid, &DataGridBase::Sorting, &ListPage::DataGrid_Sorting);
        On(_grid, &DataGridBase::RightTapped, &ListPage::DataGrid_RightTapped);
        On(_grid, &DataGridBase::DoubleTapped, &ListPage::DataGrid_DoubleTapped);
        On(_grid, &DataGridBase::KeyDown, &ListPage::DataGrid_KeyDown);
        OnClick(refresh, &ListPage::ReloadData);
        OnClick(_grid->AddMenuItem("ViewDetailsItem", "View details", "visibility"),
                &ListPage::MenuFlyoutViewDetails_Click);
    }

    Task<> OnNavigatedTo(NavigationEventArgs) override
    {
        // The rows load on arrival and again each time the lookup lists are updated. Nothing is
        // awaited here; the co_return is what makes the method a coroutine that can return a Task.
        _viewModel->Load();
        On(MainViewModel().get(), &Velq::MainViewModel::LookupDataUpdated, &ListPage::ReloadData);
        co_return;
    }

    DataGrid<Row>* Grid() const { return _grid; }

    /// A command that acts on the selected row, and is disabled while there is none.
    Button* AddRowCommand(const char* name, const QString& label, const QString& icon, ButtonKind kind)
    {
        Button* button = _commands->Add(name, label, icon, kind);
        _bind.Enabled(button, [](Model& list) { return Converters::IsNotNull(list.Selected()); });
        return button;
    }

    /// Goes to the page with the selected row's LocalId, if a row is selected.
    void OpenSelected(PageId page, Transition transition = Transition::Default) const
    {
        // Holds a reference of its own, so the row stays alive even if the selection changes
        // during the navigation.
        if (const Ref<Row> row = _viewModel->Selected())
            Navigate(page, row->LocalId, transition);
    }

    void EditButton_Click() { OpenSelected(_detailPage); }

private:
    // Measured in the theme's gaps: the box is 38 gaps wide and its suggestion list, at twice
    // that, 76.
    static constexpr int SearchWidth = 38 * Theme::Gap;
    /// In a window this narrow the open box would push the commands under the title.
    static constexpr int SearchCollapseWidth = 1180;

    QLayout* Filters()
    {
        // FilterBox passes on the address of each collection, so the boxes show the main view
        // model's lists and not copies made here.
        const Velq::MainViewModel& lookups = *MainViewModel();
        auto* division = FilterBox("DivisionFilter", lookups.Divisions(), &Division::Name, "All divisions");
        auto* jobType = FilterBox("JobTypeFilter", lookups.JobTypes(), &JobType::JobName, "All job types");
        auto* location = FilterBox("LocationFilter", lookups.ShopLocations(), &Location::Name, "All shops");
        auto* company = FilterBox("CompanyFilter", lookups.Companies(), &Company::Name, "All customers");
        // Velq::Row is spelled out because the template parameter Row hides the layout function in
        // this class. The shares 2, 3, 2 and 3 add up to 10, so job type and customer weigh 3 in
        // 10 each and the other two 2 in 10.
        QLayout* filters = Velq::Row({Grow(Field("Division", division), 2), Grow(Field("Job type", jobType), 3),
                                      Grow(Field("Shop location", location), 2), Grow(Field("Customer", company), 3)},
                                     2 * Theme::Gap);

        _bind.TwoWay(division, &Model::FilteredDivision, &Model::SetFilteredDivision);
        _bind.TwoWay(jobType, &Model::FilteredJobType, &Model::SetFilteredJobType);
        _bind.TwoWay(location, &Model::FilteredLocation, &Model::SetFilteredLocation);
        _bind.TwoWay(company, &Model::FilteredCompany, &Model::SetFilteredCompany);

        // Query is given only the search text, so it relies on the new choice having reached the
        // view model through the bindings above, which are therefore connected first. The boxes
        // differ in type, one per lookup, so the list names their common base.
        for (const auto* box : std::initializer_list<ChoiceBoxBase*>{division, jobType, location, company})
            On(box, &ChoiceBoxBase::SelectionChanged, &ListPage::Filter_SelectionChanged);
        return filters;
    }

    void ReloadData() { _viewModel->Load(); }
    // Passes the current search text along, so that changing a filter does not drop the search.
    void Filter_SelectionChanged() { _viewModel->Query(_search->Value()); }
    void Search_TextChanged(const QString& text) { _viewModel->UpdateSuggestions(text); }
    void Search_QuerySubmitted(const QString& queryText) { _viewModel->Query(queryText); }

    void DataGrid_Sorting(int column) { DataGridHelper::Sort(*_grid, column, _viewModel->Items()); }
    // Selects the tapped row first, because the menu's command opens the selected row and knows
    // nothing of the one under the pointer.
    void DataGrid_RightTapped(int row) { _viewModel->SetSelected(_grid->RowAt(row)); }
    void DataGrid_DoubleTapped() { OpenSelected(_detailPage); }
    void MenuFlyoutViewDetails_Click() { OpenSelected(_detailPage, Transition::DrillIn); }

    void DataGrid_KeyDown(int key)
    {
        if (_isOpeningKey(key))
            OpenSelected(_detailPage);
    }

    // Must stay ahead of _bind: members are initialised in the order of their declaration, and
    // _bind is built from the view model. The constructor's body then uses both.
    const Ref<Model> _viewModel = New<Model>();
    Bindings<Model> _bind{_viewModel};
    CommandBar* _commands;
    DataGrid<Row>* _grid;
    // Set in the constructor's body, as it is part of the collapsible box that is made there.
    AutoSuggestBox* _search = nullptr;
    PageId _detailPage;
    bool (*_isOpeningKey)(int);
};

} // namespace Velq
