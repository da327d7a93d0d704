#pragma once

#include "core/CollectionSort.h"
#include "viewmodels/FilteredListViewModel.h"

#include <QStringList>

namespace Velq {

/// A list of the store's rows with filters, a search and suggestions: all that the order list and the ticket list
/// share. Of loads and queries that overlap, only the newest fills the list.
template <class Row>
class ListPageViewModel : public FilteredListViewModel
{
public:
    using Collection = ObservableCollection<Ref<Row>>;

    /// The rows shown.
    Collection& Items() { return _items; }
    /// Every row of the last full load, in the store's order.
    const List<Row>& MasterList() const { return _masterList; }
    const Collection& Suggestions() const { return _suggestions; }

    const Ref<Row>& Selected() const { return _selected; }
    void SetSelected(Ref<Row> value) { Set(_selected, std::move(value), _selectedName); }

    /// Clears the filters and starts reading the whole list.
    void Load() { Launch(LoadAsync()); }
    /// Starts reading the rows that pass the filters and hold the text.
    void Query(const Text& query) { Launch(QueryAsync(QueryFor(query))); }

    /// Offers the rows of the master list that hold any of the words, as typed; those that hold most come first.
    void UpdateSuggestions(const Text& queryText)
    {
        const QStringList terms = queryText.OrEmpty().split(' ', Qt::SkipEmptyParts);
        const auto termsIn = [&](const Row& row) {
            return std::ranges::count_if(terms, [&](const QString& term) { return Matches(row, term); });
        };
        List<Row> matches;
        std::ranges::copy_if(_masterList, std::back_inserter(matches),
                             [&](const Ref<Row>& row) { return termsIn(*row) > 0; });
        _suggestions.Assign(OrderedBy(matches, termsIn, false));
    }

protected:
    /// `selectedName` is the property under which a change of the selection is announced.
    explicit ListPageViewModel(const char* selectedName) : _selectedName(selectedName) {}

    virtual Task<List<Row>> Read(std::optional<ListQuery> filter) const = 0;
    virtual bool Matches(const Row& row, const QString& term) const = 0;
    /// Puts the rows of a full load in order. A query's rows stay as the store gave them.
    virtual void SortLoaded() {}

private:
    Task<> LoadAsync()
    {
        const auto busy = KeepBusy();
        const int request = StartOver();
        _masterList.clear();
        ClearFilters();

        // Also when a query has overtaken this load: the suggestions still need it. The store answers in order.
        _masterList = co_await Read(std::nullopt);
        if (request == _newestRequest) {
            _items.Assign(_masterList);
            SortLoaded();
        }
    }

    Task<> QueryAsync(ListQuery filter)
    {
        const auto busy = KeepBusy();
        const int request = StartOver();
        List<Row> rows = co_await Read(filter);
        if (request == _newestRequest)
            _items.Assign(std::move(rows));
    }

    /// Empties the list for a new request, and gives that request's number.
    int StartOver()
    {
        _items.Clear();
        return ++_newestRequest;
    }

    const char* _selectedName;
    Ref<Row> _selected;
    List<Row> _masterList;
    Collection _items;
    Collection _suggestions;
    int _newestRequest = 0;
};

} // namespace Velq
