// The ticket's state, header, discount and commands. Its rows are in TicketViewModelRows.cpp.

#include "viewmodels/tickets/TicketViewModel.h"

#include "services/App.h"
#include "viewmodels/MainViewModel.h"
#include "viewmodels/TicketSavingException.h"
#include "viewmodels/tickets/ServerIds.h"

namespace Velq {
namespace {

// Checks in a fixed order and stops at the first gap, so a ticket that lacks both job type and
// well name reports the job type. An id of 0 counts as not chosen, and value_or(0) treats a null
// company id the same way. Null means that nothing is missing.
const char* FirstOmission(const FieldTicket& ticket)
{
    if (ticket.JobTypeId == 0)
        return "Job Type is not selected!";
    if (ticket.CompanyId.value_or(0) == 0)
        return "Company is not selected!";
    if (ticket.LocationId == 0)
        return "Location is not selected!";
    if (ticket.WellName.IsNullOrEmpty())
        return "Well Name is not specified!";
    return nullptr;
}

} // namespace

TicketViewModel::TicketViewModel(Ref<FieldTicket> ticket) : _model(std::move(ticket))
{
    if (!_model)
        throw ArgumentError("Value cannot be null: ticket");
    // The lookup lists are read through App::ViewModel(), which must therefore exist before a
    // ticket view model is built.
    LoadHeaderComboBoxSelections();
    FillRowLists();
}

Task<Ref<TicketViewModel>> TicketViewModel::CreateFromGuid(Guid id)
{
    const Ref<FieldTicket> ticket = co_await GetTicket(id);
    if (!ticket)
        throw InvalidOperationError("This ticket is not stored on this device.");
    co_return New<TicketViewModel>(ticket);
}

Task<Ref<FieldTicket>> TicketViewModel::GetTicket(Guid id)
{
    return App::Repository().Tickets().GetAsync(id);
}

void TicketViewModel::SetIsModified(bool value)
{
    if (!IsLoaded() || !EditMode())
        return;
    // Counted even when the flag is already set, since Set then sees no change and an edit made
    // during a save would go unnoticed.
    if (value)
        ++_revision;
    if (Set(_isModified, value, "IsModified"))
        OnPropertyChanged("IsSaved");
}

void TicketViewModel::SetIsLoading(bool value)
{
    Set(_isLoading, value, "IsLoading");
    OnPropertyChanged("IsLoaded");
}

void TicketViewModel::ResetLoaded()
{
    // Nothing in this class clears this again, so from here on SetIsModified returns early and
    // later edits no longer mark the ticket.
    _isExpired = true;
    OnPropertyChanged("IsLoaded");
}

void TicketViewModel::SetCompany(const Ref<Velq::Company>& value)
{
    if (!value || value->ServerId == _model->CompanyId)
        return;
    // The record and its name are stored before Edit, which comes last because it announces the
    // change; whoever then reads Company() gets the new one.
    _model->Company = value;
    _model->CompanyName = value->Name;
    Edit(_model->CompanyId, value->ServerId, "Company");
}

void TicketViewModel::SetShopLocation(const Ref<Location>& value)
{
    if (!value || value->ServerId == _model->LocationId)
        return;
    _model->Location = value;
    _model->LocationName = value->Name;
    SetLocation(value->LocationGroup);
    Edit(_model->LocationId, value->ServerId, "ShopLocation");
}

void TicketViewModel::SetJobType(const Ref<Velq::JobType>& value)
{
    if (!value || value->ServerId == _model->JobTypeId)
        return;
    _model->JobType = value;
    _model->JobTypeName = value->JobName;
    // The division is taken from the job type, so the two have to be written together.
    _model->DivisionId = value->DivisionId;
    Edit(_model->JobTypeId, value->ServerId, "JobType");
}

void TicketViewModel::SetLocation(std::optional<int> locationGroup)
{
    if (!locationGroup || locationGroup == _locationGroup)
        return;
    _locationGroup = locationGroup;
    List<Velq::JobType> offered;
    std::ranges::copy_if(App::ViewModel()->JobTypes(), std::back_inserter(offered),
                         [&](const auto& type) { return type->LocationGroup == locationGroup; });
    _jobTypes.Assign(std::move(offered));
}

void TicketViewModel::LoadHeaderComboBoxSelections()
{
    const MainViewModel& lookups = *App::ViewModel();
    if (_model->CompanyId)
        _model->Company = FindById(lookups.Companies(), _model->CompanyId);
    if (_model->LocationId > 0)
        _model->Location = FindById(lookups.ShopLocations(), _model->LocationId);
    // The shop must be resolved first, because its group decides which job types are offered. The
    // ticket's own job type is looked up in the full list below, so one outside that group is
    // still found.
    if (_model->Location)
        SetLocation(_model->Location->LocationGroup);
    if (_model->JobTypeId > 0)
        _model->JobType = FindById(lookups.JobTypes(), _model->JobTypeId);
}

// Connected by SubscribeToRowUpdates. It only points the references at the reloaded records; the
// ids stay the same, so the ticket is not marked as modified.
void TicketViewModel::LookupDataUpdated()
{
    LoadHeaderComboBoxSelections();
    OnPropertiesChanged({"Company", "ShopLocation", "JobType"});
}

void TicketViewModel::SetTicketDate(DateTimeOffset value)
{
    // The end date is considered only after the ticket date has really changed, and is filled only
    // while unset. With no end date, choosing 5 March sets both to 5 March; moving the ticket date
    // to 7 March later leaves the end date at 5 March.
    if (value != TicketDate() && Edit(_model->TicketDate, value.Clock().Date(), "TicketDate") &&
        _model->EndDate == DateTime())
        SetEndDate(value);
}

void TicketViewModel::SetEndDate(DateTimeOffset value)
{
    if (value != EndDate())
        Edit(_model->EndDate, value.Clock().Date(), "EndDate");
}

void TicketViewModel::UpdateItemSuggestions(const Text& text, const QString& propertyName)
{
    // Stays empty for empty text or another property name, so the Assign at the end then clears
    // the earlier suggestions.
    std::vector<Text> matches;
    if (!text.IsNullOrEmpty() && (propertyName == "County" || propertyName == "State")) {
        const auto& known = propertyName == "County" ? App::ViewModel()->Counties() : App::ViewModel()->States();
        std::ranges::copy_if(known, std::back_inserter(matches),
                             [part = text.OrEmpty().trimmed()](const Text& name) { return name.Contains(part); });
    }
    _itemSuggestions.Assign(std::move(matches));
}

void TicketViewModel::SetDiscountType(Velq::DiscountType value)
{
    // The amount is read through the discount type, so a new type can change the shown amount and
    // the total although the stored number is untouched.
    if (Edit(_model->DiscountType, value, "DiscountType"))
        OnPropertiesChanged({"DiscountAmount", "Total"});
}

void TicketViewModel::SetDiscountType(const Text& name)
{
    const auto type = DiscountTypeNames::Parse(name);
    // An unknown name or the current type ends here, before anything is converted or marked.
    if (!type || type == DiscountType())
        return;
    // This writes to the model directly and not through Edit, so the notifications and the
    // modified mark have to follow by hand.
    Pricing::SwitchDiscountType(*_model, *type);
    OnPropertiesChanged({"DiscountType", "DiscountAmount", "Total"});
    SetIsModified(true);
}

Decimal TicketViewModel::DiscountAmount() const
{
    return Pricing::DiscountAsEntered(DiscountType(), _model->DiscountAmount.value_or(0));
}

void TicketViewModel::SetDiscountAmount(std::optional<Decimal> value)
{
    // The entered number is converted by the current discount type before it is compared and
    // stored; null is entered as 0.
    if (Edit(_model->DiscountAmount, Pricing::DiscountAsStored(DiscountType(), value.value_or(0)), "DiscountAmount"))
        OnPropertyChanged("Total");
}

bool TicketViewModel::Validate() const
{
    const char* omission = FirstOmission(*_model);
    if (omission)
        App::NotifyUser(omission, NotifyType::ErrorMessage);
    return omission == nullptr;
}

Task<> TicketViewModel::SaveTicketAsync()
{
    // What is in memory may be out of date: writing it could turn a ticket uploaded meanwhile back to Pending.
    if (ViewMode())
        co_return;

    // Held in the coroutine, so the view model outlives the await even if its page lets go of it.
    // This requires that it is owned by a shared pointer.
    const auto keepAlive = shared_from_this();
    // Read before the write starts. If it is 4 here and an edit during the write makes it 5, the
    // ticket stays modified; if it is still 4 afterwards, the flag is cleared.
    const unsigned written = _revision;
    Ref<FieldTicket> saved;
    try {
        saved = co_await App::Repository().Tickets().UpsertIfEditableAsync(_model);
    } catch (...) {
        throw TicketSavingException::FromCurrent();
    }
    // An empty result is treated as a refusal by the store. Throwing here skips the clearing
    // below, so the edits stay marked as unsaved.
    if (!saved)
        throw TicketSavingException("The ticket can no longer be edited. Refresh shows its new status.");
    if (_revision == written)
        SetIsModified(false);
}

Task<Ref<FieldTicket>> TicketViewModel::CloneTicketAsync()
{
    const auto keepAlive = shared_from_this();
    try {
        // The copy is made from the store, so pending edits must be written first. For a read-only
        // ticket this returns at once and the stored ticket is cloned. The next ticket number is
        // requested only after the save has succeeded.
        co_await SaveTicketAsync();
        co_return co_await App::Repository().Tickets().CloneAsync(Id(), App::Settings().NextTicketNumber());
    } catch (...) {
        // Also catches the exception of the save above, so the user sees one message for either
        // step while the cause is passed along.
        throw TicketSavingException(
            "Unable to clone. There might have been a problem connecting to the database. Please try again.",
            std::current_exception());
    }
}

Task<> TicketViewModel::DeleteTicketAsync() const
{
    // Hands the repository's task straight to the caller, so a failure arrives as it is and not as
    // a TicketSavingException.
    return App::Repository().Tickets().DeleteWithRowsAsync(Id());
}

} // namespace Velq
