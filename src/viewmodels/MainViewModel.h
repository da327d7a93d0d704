#pragma once

#include "core/BindableBase.h"
#include "core/ObservableCollection.h"
#include "model/ReferenceData.h"
#include "services/InternetStatusHelper.h"
#include "viewmodels/FieldTicketRowUpdateArgs.h"

namespace Velq {

/// The view model that lives as long as the process: the lookup lists, the network's state, and the bus on which row
/// editors reach the ticket editor.
class MainViewModel : public BindableBase
{
    Q_OBJECT

public:
    template <class T>
    using Lookup = ObservableCollection<Ref<T>>;

    MainViewModel();

    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value) { Set(_isLoading, value, "IsLoading"); }

    bool IsOnline() const { return _isOnline; }
    bool IsNotOnline() const { return !_isOnline; }
    void SetIsOnline(bool value);

    /// The store held at least one customer at the last load.
    bool HasData() const { return _hasData; }
    void SetHasData(bool value) { Set(_hasData, value, "HasData"); }

    // Each is headed by "-None-", whose ServerId is 0, and changes in place when it is reloaded.
    const Lookup<Division>& Divisions() const { return _divisions; }
    const Lookup<Location>& ShopLocations() const { return _shopLocations; }
    const Lookup<JobType>& JobTypes() const { return _jobTypes; }
    const Lookup<Company>& Companies() const { return _companies; }
    const Lookup<EquipmentCategory>& Categories() const { return _categories; }
    const Lookup<EquipmentItem>& Equipment() const { return _equipment; }
    const Lookup<Velq::Employee>& Employee() const { return _employee; }
    const Lookup<ProductCategory>& ProductCategories() const { return _productCategories; }

    /// What the stored tickets name, for suggestions.
    const ObservableCollection<Text>& Counties() const { return _counties; }
    const ObservableCollection<Text>& States() const { return _states; }

    /// Reloads the lists. When it fails they keep what they held.
    Task<> GetLookupDataAsync();
    /// From now on, reloads the lists after every synchronisation run.
    void RegisterBackgroundSyncUpdater();

    /// The category's units by number, then description; none without a category.
    List<EquipmentItem> GetFilteredEquipmentItems(std::optional<int> categoryId) const;
    const Lookup<EquipmentItem>& FilteredEquipment() const { return _filteredEquipment; }
    void UpdateEquipmentItemFilter(std::optional<int> categoryId);

    /// Raises FieldTicketRowUpdated on the GUI thread; at once when called there.
    void OnFieldTicketRowUpdated(const QObject* sender, const FieldTicketRowUpdateArgs& e);

signals:
    void LookupDataUpdated();
    void LookupDataFailed();
    void FieldTicketRowUpdated(const QObject* sender, const Velq::FieldTicketRowUpdateArgs& e);

private:
    void DataSyncOnCompleted();

    bool _isLoading = true;
    bool _isOnline = false;
    bool _hasData = false;
    Lookup<Division> _divisions;
    Lookup<Location> _shopLocations;
    Lookup<JobType> _jobTypes;
    Lookup<Company> _companies;
    Lookup<EquipmentCategory> _categories;
    Lookup<EquipmentItem> _equipment;
    Lookup<Velq::Employee> _employee;
    Lookup<EquipmentItem> _filteredEquipment;
    Lookup<ProductCategory> _productCategories;
    ObservableCollection<Text> _counties;
    ObservableCollection<Text> _states;
    InternetStatusHelper _internetStatusHelper;
    std::optional<int> _currentCategory;
};

} // namespace Velq
