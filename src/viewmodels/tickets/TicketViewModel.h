#pragma once

#include "viewmodels/FieldTicketRowUpdateArgs.h"
#include "viewmodels/tickets/FieldTicketEmployeeDisplayViewModel.h"
#include "viewmodels/tickets/FieldTicketEquipmentViewModel.h"
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"

namespace Velq {

/// The ticket in the editor: its header, its four lists of rows, its totals, and whether it has unsaved changes.
///
/// Only the header is saved from here. Each row editor stores its own row and announces it on the row-update bus,
/// which the lists follow.
class TicketViewModel : public BindableBase
{
public:
    template <class Item>
    using RowList = ObservableCollection<Ref<Item>>;

    explicit TicketViewModel(Ref<FieldTicket> ticket);
    /// Fails with InvalidOperationError when no such ticket is stored.
    static Task<Ref<TicketViewModel>> CreateFromGuid(Guid id);
    static Task<Ref<FieldTicket>> GetTicket(Guid id);

    const Ref<FieldTicket>& Model() const { return _model; }

    // State.

    bool IsModified() const { return _isModified; }
    bool IsSaved() const { return !_isModified; }
    /// Ignored while loading, once expired, and for a read-only ticket.
    void SetIsModified(bool value);

    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool value);
    bool IsLoaded() const { return !_isExpired && !_isLoading; }
    /// Retires this view model for good.
    void ResetLoaded();

    bool EditMode() const { return IsEditable(_model->Status); }
    bool ViewMode() const { return !EditMode(); }
    bool CanDelete() const { return _model->Status == RemoteTicketStatus::Draft; }
    bool CanRevert() const { return _isModified && IsLoaded(); }
    bool CanRefresh() const { return !_isModified && IsLoaded(); }

    // Header. A null choice is ignored, and a choice that the lookup lists do not hold reads null but keeps its id.

    Guid Id() const { return _model->LocalId; }
    void SetId(Guid value) { Edit(_model->LocalId, value, "Id"); }
    Text TicketNumber() const { return _model->TicketNumber; }
    void SetTicketNumber(const Text& value) { Set(_model->TicketNumber, value, "TicketNumber"); }

    Ref<Velq::Company> Company() const { return _model->Company; }
    void SetCompany(const Ref<Velq::Company>& value);
    Ref<Location> ShopLocation() const { return _model->Location; }
    void SetShopLocation(const Ref<Location>& value);
    Ref<Velq::JobType> JobType() const { return _model->JobType; }
    void SetJobType(const Ref<Velq::JobType>& value);
    /// Those of the shop's location group.
    const ObservableCollection<Ref<Velq::JobType>>& JobTypes() const { return _jobTypes; }
    void SetLocation(std::optional<int> locationGroup);
    /// Points the ticket's customer, shop and job type at the entries of the lookup lists.
    void LoadHeaderComboBoxSelections();

    DateTimeOffset TicketDate() const { return DateTimeOffset(_model->TicketDate); }
    void SetTicketDate(DateTimeOffset value);
    DateTimeOffset EndDate() const { return DateTimeOffset(_model->EndDate); }
    void SetEndDate(DateTimeOffset value);

    Text WellName() const { return _model->WellName; }
    void SetWellName(const Text& value) { Edit(_model->WellName, value, "WellName"); }
    Text County() const { return _model->County; }
    void SetCounty(const Text& value) { Edit(_model->County, value, "County"); }
    Text State() const { return _model->State; }
    void SetState(const Text& value) { Edit(_model->State, value, "State"); }
    bool Tier1() const { return _model->Tier1; }
    void SetTier1(bool value) { Edit(_model->Tier1, value, "Tier1"); }
    bool SWD() const { return _model->SWD; }
    void SetSWD(bool value) { Edit(_model->SWD, value, "SWD"); }
    int Mileage() const { return _model->Mileage; }
    void SetMileage(int value) { Edit(_model->Mileage, value, "Mileage"); }
    Text WorkDescription() const { return _model->WorkDescription; }
    void SetWorkDescription(const Text& value) { Edit(_model->WorkDescription, value, "WorkDescription"); }

    const ObservableCollection<Text>& ItemSuggestions() const { return _itemSuggestions; }
    /// The counties or states of earlier tickets that contain the text. `propertyName` is "County" or "State".
    void UpdateItemSuggestions(const Text& text, const QString& propertyName);

    // Totals. The ticket's discount has no limits.

    Velq::DiscountType DiscountType() const { return _model->DiscountType; }
    /// Leaves the stored amount as it is.
    void SetDiscountType(Velq::DiscountType value);
    /// By one of DiscountTypeValues; keeps the number that was entered.
    void SetDiscountType(const Text& name);
    static QStringList DiscountTypeValues() { return DiscountTypeNames::All(); }
    /// As it is entered: 15 for 15%.
    Decimal DiscountAmount() const;
    void SetDiscountAmount(std::optional<Decimal> value);

    Decimal SubTotal() const { return Pricing::SubTotal(*_model); }
    Decimal Total() const { return Pricing::Total(*_model); }
    void UpdateLineItemTotal() { OnPropertiesChanged({"SubTotal", "Total"}); }

    // Rows. Any change of a list reaches the ticket's own list, and marks the ticket.

    RowList<FieldTicketLineItemDisplayViewModel>& LineItems() { return _lineItems; }
    void SetLineItems(List<FieldTicketLineItemDisplayViewModel> value) { _lineItems.Assign(std::move(value)); }
    RowList<FieldTicketEquipmentDisplayViewModel>& Equipments() { return _equipments; }
    void SetEquipments(List<FieldTicketEquipmentDisplayViewModel> value) { _equipments.Assign(std::move(value)); }
    RowList<FieldTicketHours>& Hours() { return _hours; }
    void SetHours(List<FieldTicketHours> value) { _hours.Assign(std::move(value)); }
    RowList<FieldTicketEmployeeDisplayViewModel>& Employees() { return _employees; }
    void SetEmployees(List<FieldTicketEmployeeDisplayViewModel> value) { _employees.Assign(std::move(value)); }

    /// Follows the row-update bus, and reloads of the lookup lists.
    void SubscribeToRowUpdates();
    void UnsubscribeFromRowUpdates();
    /// Counts the crew of each hours row, in memory only.
    void UpdateShiftCounts();

    // Commands.

    /// Says in the status bar what the header lacks first.
    bool Validate() const;
    /// Writes the header, unless the ticket is read-only. A new ticket has its Id as soon as this returns. Fails with
    /// TicketSavingException.
    Task<> SaveTicketAsync();
    /// Saves, then stores a copy as a new draft. Fails with TicketSavingException.
    Task<Ref<FieldTicket>> CloneTicketAsync();
    Task<> DeleteTicketAsync() const;

private:
    template <class T>
    bool Edit(T& storage, std::type_identity_t<T> value, const char* propertyName)
    {
        const bool changed = Set(storage, std::move(value), propertyName);
        if (changed)
            SetIsModified(true);
        return changed;
    }

    void FillRowLists();
    template <class Item, class Row>
    void Follow(const RowList<Item>& list, Rows<Row>& rows, const char* propertyName);
    Ref<FieldTicketEmployeeDisplayViewModel> ShowCrewRow(const Ref<FieldTicketEmployee>& row);
    void FieldTicketRowUpdated(const QObject* sender, const FieldTicketRowUpdateArgs& e);
    void LookupDataUpdated();

    const Ref<FieldTicket> _model;
    bool _isModified = false;
    /// Counts the changes, so that a save can tell whether any came while it ran.
    unsigned _revision = 0;
    bool _isLoading = false;
    bool _isExpired = false;
    RowList<FieldTicketLineItemDisplayViewModel> _lineItems;
    RowList<FieldTicketEquipmentDisplayViewModel> _equipments;
    RowList<FieldTicketHours> _hours;
    RowList<FieldTicketEmployeeDisplayViewModel> _employees;
    std::optional<int> _locationGroup;
    ObservableCollection<Ref<Velq::JobType>> _jobTypes;
    ObservableCollection<Text> _itemSuggestions;
};

} // namespace Velq
