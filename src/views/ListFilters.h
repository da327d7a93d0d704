#pragma once

#include "ui/Bindings.h"
#include "ui/Layout.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/Progress.h"
#include "ui/grid/DataGridBase.h"
#include "viewmodels/BusyViewModel.h"

namespace Velq {

/// A filter's box over one of the lookup lists.
template <class T>
ChoiceBox<Ref<T>>* FilterBox(const char* name, const ObservableCollection<Ref<T>>& choices, Text T::*display,
                             const QString& placeholder)
{
    auto* box = Make<ChoiceBox<Ref<T>>>(name, display);
    box->SetPlaceholder(placeholder);
    box->SetItems(&choices);
    return box;
}

/// The body of a filtered list: the filters, a busy bar and the grid, on one card.
template <std::derived_from<BusyViewModel> Model>
QWidget* FilteredGridCard(Bindings<Model>& bind, QLayout* filters, DataGridBase* grid, const QString& emptyText)
{
    auto* bar = Make<ProgressBar>("LoadingBar", ProgressBar::Mode::Indeterminate);
    // The rows must not jump each time the bar comes and goes.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    QWidget* card = Card("", Column({Panel(filters, "FilterOptionsGrid"), bar, Grow(grid)}, 4));

    bind.Visible(bar, &Model::IsLoading);
    bind.OneWay(&Model::IsLoading, [=](bool loading) { grid->SetEmptyText(loading ? QString() : emptyText); });
    return card;
}

} // namespace Velq
