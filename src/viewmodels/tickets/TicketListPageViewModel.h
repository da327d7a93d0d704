/*
 * Adapts the generic list page to field tickets. The public members forward, under ticket names,
 * to the base class, which keeps the items, the selection and the suggestions, while the private
 * overrides supply the reading, matching and sorting.
 */
#pragma once

#include "model/ListItems.h"
#include "viewmodels/ListPageViewModel.h"

namespace Velq {

/// The list of field tickets, newest first until it is filtered.
class TicketListPageViewModel final : public ListPageViewModel<FieldTicketListItemModel>
{
public:
    TicketListPageViewModel() : ListPageViewModel("SelectedTicket") {}

    Collection& Tickets() { return Items(); }
    const auto& MasterTicketsList() const { return MasterList(); }
    const Collection& TicketSuggestions() const { return Suggestions(); }

    const auto& SelectedTicket() const { return Selected(); }
    void SetSelectedTicket(Ref<FieldTicketListItemModel> value) { SetSelected(std::move(value)); }

    void LoadTickets() { Load(); }
    void QueryTickets(const Text& query) { Query(query); }
    void UpdateTicketSuggestions(const Text& queryText) { UpdateSuggestions(queryText); }

private:
    // The overrides are private because they are steps for the base class to call; users of the
    // page go through the public forwarding methods.
    Task<List<FieldTicketListItemModel>> Read(std::optional<FieldTicketQuery> filter) const override;
    bool Matches(const FieldTicketListItemModel& ticket, const QString& term) const override;
    void SortLoaded() override;
};

} // namespace Velq
