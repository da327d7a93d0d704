/*
 * Fills the shared lookup lists and relays the network's state and row edits. The constructor
 * heads the lists with placeholders; GetLookupDataAsync merges the stored rows into them, and runs
 * again after a background run once RegisterBackgroundSyncUpdater has connected it. A load that
 * gets as far as reading ends in LookupDataUpdated or LookupDataFailed.
 */
#include "viewmodels/MainViewModel.h"

#include "core/CollectionSort.h"
#include "core/Log.h"
#include "platform/background/BackgroundTaskRegistration.h"
#include "services/App.h"
#include "services/ObservableCollectionExtensions.h"

#include <QScopeGuard>

namespace Velq {
namespace {

// The member pointer says which field shows "-None-", since that differs by type: JobName for a
// JobType, Description for an EquipmentItem.
template <class T>
void AddPlaceholder(MainViewModel::Lookup<T>& list, Text T::*displayField)
{
    const auto placeholder = New<T>();
    (*placeholder).*displayField = "-None-";
    list.Add(placeholder);
}

/// An entry that stays keeps its identity, since an open editor may hold it; only what is displayed is refreshed.
template <class... Fields>
auto UpdateItemValues(Fields... displayFields)
{
    return [=](auto& destination, const auto& source) { ((destination.*displayFields = source.*displayFields), ...); };
}

// Takes the values by copy, so the caller's vector stays whole while null and empty entries are
// erased.
std::vector<Text> WithoutBlanks(std::vector<Text> values)
{
    std::erase_if(values, std::mem_fn(&Text::IsNullOrEmpty));
    return values;
}

} // namespace

MainViewModel::MainViewModel()
{
    AddPlaceholder(_divisions, &Division::Name);
    AddPlaceholder(_shopLocations, &Location::Name);
    AddPlaceholder(_jobTypes, &JobType::JobName);
    AddPlaceholder(_companies, &Company::Name);
    AddPlaceholder(_categories, &EquipmentCategory::Name);
    AddPlaceholder(_equipment, &EquipmentItem::Description);
    AddPlaceholder(_employee, &Velq::Employee::FullName);
    AddPlaceholder(_productCategories, &ProductCategory::Name);

    // Connected before the check, so that a status reported during the check is not missed.
    connect(&_internetStatusHelper, &InternetStatusHelper::NetworkStatusUpdate, this, &MainViewModel::SetIsOnline);
    _internetStatusHelper.CheckNetworkStatus();
}

void MainViewModel::SetIsOnline(bool value)
{
    Set(_isOnline, value, "IsOnline");
    // IsNotOnline has no field of its own, so it has to be announced by hand.
    OnPropertyChanged("IsNotOnline");
}

// Reads everything first and merges afterwards, so an exception from a read leaves the lists
// alone. Without a repository it returns with IsLoading unchanged and neither signal raised.
Task<> MainViewModel::GetLookupDataAsync()
{
    Log::Information("Load Lookup Data");
    if (!App::HasRepository())
        co_return;

    SetIsLoading(true);
    // Runs if an exception leaves the coroutine before the dismissal below; the exception itself
    // still travels on.
    auto stopOnFailure = qScopeGuard([this] {
        SetIsLoading(false);
        emit LookupDataFailed();
    });
    ILookupRepository& data = App::Repository().Data();
    const auto jobTypes = co_await data.GetJobTypesAsync();
    const auto shopLocations = co_await data.GetShopLocationsAsync();
    const auto companies = co_await data.GetCompaniesAsync();
    const auto divisions = co_await data.GetDivisionsAsync();
    const auto categories = co_await data.GetEquipmentCategoriesAsync();
    const auto equipment = co_await data.GetEquipmentAsync();
    const auto employees = co_await data.GetEmployeesAsync();
    const auto productCategories = co_await data.GetProductCategoriesAsync();
    const auto counties = co_await App::Repository().Tickets().GetPreviousCounties();
    const auto states = co_await App::Repository().Tickets().GetPreviousStates();

    using Person = Velq::Employee;
    // Nothing is awaited from here on, so the lists change in one go and not across turns of the
    // event loop.
    UpdateIfChanged(_divisions, divisions, UpdateItemValues(&Division::Name));
    UpdateIfChanged(_jobTypes, jobTypes, UpdateItemValues(&JobType::JobName));
    UpdateIfChanged(_companies, companies, UpdateItemValues(&Company::Name));
    UpdateIfChanged(_shopLocations, shopLocations, UpdateItemValues(&Location::Name));
    UpdateIfChanged(_categories, categories, UpdateItemValues(&EquipmentCategory::Name));
    UpdateIfChanged(_equipment, equipment, UpdateItemValues(&EquipmentItem::Number, &EquipmentItem::Description));
    UpdateIfChanged(_employee, employees, UpdateItemValues(&Person::FirstName, &Person::LastName, &Person::FullName));
    UpdateIfChanged(_productCategories, productCategories, UpdateItemValues(&ProductCategory::Name));
    _counties.Assign(WithoutBlanks(counties));
    _states.Assign(WithoutBlanks(states));

    stopOnFailure.dismiss();
    // Both flags are set before the signal, because LoadingPageViewModel reads IsLoading and then
    // HasData to choose its message.
    SetIsLoading(false);
    // Asks the rows just read and not _companies, which holds its placeholder even when the store
    // is empty.
    SetHasData(!companies.empty());
    emit LookupDataUpdated();
}

void MainViewModel::RegisterBackgroundSyncUpdater()
{
    for (const auto* registration : {App::BackgroundTriggerTask(), App::BackgroundTimeTask()})
        connect(registration, &BackgroundTaskRegistration::Completed, this, &MainViewModel::DataSyncOnCompleted);
}

void MainViewModel::DataSyncOnCompleted()
{
    Launch(GetLookupDataAsync());
}

List<EquipmentItem> MainViewModel::GetFilteredEquipmentItems(std::optional<int> categoryId) const
{
    List<EquipmentItem> items;
    std::ranges::copy_if(_equipment, std::back_inserter(items),
                         [&](const auto& item) { return categoryId && item->CategoryId == categoryId; });
    // The lesser key is sorted first: this relies on the second sort keeping units of equal number
    // in their order by description.
    return OrderedBy(OrderedBy(items, &EquipmentItem::Description), &EquipmentItem::Number);
}

void MainViewModel::UpdateEquipmentItemFilter(std::optional<int> categoryId)
{
    // Rebuilds only when the category changes. A first call without a category does nothing, which
    // fits a list that starts out empty.
    if (std::exchange(_currentCategory, categoryId) != categoryId)
        _filteredEquipment.Assign(GetFilteredEquipmentItems(categoryId));
}

void MainViewModel::OnFieldTicketRowUpdated(const QObject* sender, const FieldTicketRowUpdateArgs& e)
{
    // The arguments are copied into the lambda, since it may run after this call has returned.
    dispatcherQueue.Run([this, sender, e] { emit FieldTicketRowUpdated(sender, e); });
}

} // namespace Velq
