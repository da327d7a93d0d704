/*
 * Shows, loads and saves the KPI questionnaire of one ticket. Arriving stores the navigation
 * arguments and runs Load, which fetches the ticket and its entry, builds a view model and hands
 * it to SetViewModel; that call points the bindings of the page and of the fixed questions at it.
 * Refresh runs Load again with the same arguments. Leaving and refreshing first go through
 * SaveOrDropChanges, while the Ticket and Submit buttons save and then navigate.
 */
#include "views/kpi/KpiPage.h"

#include "services/App.h"
#include "ui/controls/Editor.h"
#include "ui/controls/ItemsRepeater.h"
#include "ui/controls/Progress.h"
#include "ui/controls/Toggles.h"
#include "views/Prompts.h"
#include "views/TicketArrival.h"
#include "views/TicketSummary.h"
#include "views/kpi/KpiQuestions.h"
#include "views/kpi/KpiSectionCard.h"

namespace Velq {
namespace {

using Model = KpiViewModel;
using Selection = KpiTypeSelectionViewModel;

// Has bindings of its own because each category comes with a separate Selection as its source. The
// caption is read once from the category's name and does not follow later changes.
class CategoryBox final : public CheckBox
{
public:
    explicit CategoryBox(const Ref<Selection>& selection)
        : CheckBox(selection->Category()->Name.OrEmpty()), _bind(selection)
    {
        _bind.TwoWay(static_cast<CheckBox*>(this), &Selection::Selected, &Selection::SetSelected);
    }

private:
    Bindings<Selection> _bind;
};

/// The ticket's entry, or a new one, with the category of the ticket's job type ticked.
Task<Ref<KPIEntry>> LoadEntry(Ref<FieldTicket> ticket)
{
    IRepository& store = App::Repository();
    Ref<KPIEntry> entry = co_await store.Tickets().GetKpiAsync(ticket->LocalId);
    // A ticket without a stored entry gets one that is marked on time. It is created in memory
    // here and not yet written to the store.
    if (!entry)
        entry = New<KPIEntry>(KPIEntry{.OnTime = true, .FieldTicketId = ticket->LocalId, .FieldTicket = ticket});

    const Ref<JobType> jobType = co_await store.Data().GetJobTypeAsync(ticket->JobTypeId);
    // A missing job type and a job type without a category both end as an empty optional, and then
    // no category is added.
    const std::optional<int> categoryId = jobType ? jobType->JobCategoryId : std::nullopt;
    // The count keeps a category that the entry already has from being added a second time.
    if (categoryId && std::ranges::count(entry->JobTypes, *categoryId, &KPITypeSelection::CategoryId) == 0) {
        const Ref<JobCategory> category = co_await store.Data().GetJobCategoryAsync(*categoryId);
        entry->JobTypes.Add(New<KPITypeSelection>(KPITypeSelection{.CategoryId = *categoryId, .Category = category}));
    }
    co_return entry;
}

} // namespace

KpiPage::KpiPage() : _questions(Make<KpiQuestions>("Questions"))
{
    auto* title = Title("KPI");
    auto* ring = Make<ProgressRing>("OrderLoadingProgressRing");
    auto* unavailable =
        Make<TextBlock>("UnavailableText",
                        "The job categories are not available. Synchronise, then open the questionnaire again.")
            ->Wrapped();
    auto* summary = Make<TicketSummary>("HeaderPanel");
    auto* categories = Make<ItemsRepeater<Ref<Selection>>>(
        "Categories", Flow(), [](const Ref<Selection>& selection) { return Make<CategoryBox>("Category", selection); });
    auto* sections = Make<ItemsRepeater<Ref<KpiSectionEntryViewModel>>>("Sections", Column({}),
                                                                        std::bind_front(&KpiPage::MakeSection, this));
    QWidget* form = Panel(Column({summary, _questions, Card("Job categories", categories), sections}), "KpiForm");

    Compose({
        .Heading = title,
        .Commands = Commands(),
        .Body = Panel(Column({Align(ring, Qt::AlignHCenter), unavailable, form}), "orderBody"),
    });

    // There is no view model yet at this point; the bindings get their source from SetViewModel.
    // Some of them dereference the ticket, so Load makes sure that there is one before it creates
    // the view model.
    _bind.Text(title, [](Model& kpi) { return "KPI # " + kpi.Ticket()->TicketNumber.OrEmpty(); });
    _bind.OneWay(&Model::IsLoading, [ring](bool loading) { ring->setVisible(loading); });
    // The second test keeps the notice away while the ring is showing.
    _bind.Visible(unavailable, [](Model& kpi) { return kpi.IsNotLoaded() && !kpi.IsLoading(); });
    _bind.Visible(form, &Model::IsLoaded);
    _bind.OneWay(&Model::Ticket, [summary](const Ref<FieldTicket>& ticket) { summary->Show(*ticket); });
    _bind.Items(categories, &Model::JobCategories);
    _bind.Items(sections, &Model::Sections);
}

CommandBar* KpiPage::Commands()
{
    auto* commands = Make<CommandBar>("mainCommandBar");
    auto* ticket = commands->Add("TicketButton", "Ticket", "receipt_long");
    auto* refresh = commands->Add("RefreshButton", "Refresh", "refresh");
    auto* submit = commands->Add("SubmitButton", "Submit", "send");
    SaveButton = commands->Add("SaveButton", "Save", "save", ButtonKind::Primary);

    for (Button* button : {ticket, refresh, submit})
        _bind.Enabled(button, &Model::IsLoaded);
    // Save follows IsModified, not IsLoaded like the other buttons, so it is off while there is
    // nothing to store.
    _bind.Enabled(SaveButton, &Model::IsModified);

    OnClick(ticket, &KpiPage::TicketButton_Click);
    OnClick(refresh, &KpiPage::RefreshButton_Click);
    OnClick(submit, &KpiPage::SubmitButton_Click);
    OnClick(SaveButton, &KpiPage::SaveButton_Click);
    return commands;
}

QWidget* KpiPage::MakeSection(const Ref<KpiSectionEntryViewModel>& section)
{
    auto* card = Make<KpiSectionCard>("KpiSection", section, &KpiPage::NumericTextBox_OnBeforeTextChanging);
    On(card, &KpiSectionCard::AddClicked, &KpiPage::AddNewSection_Click);
    return card;
}

void KpiPage::SetViewModel(Ref<KpiViewModel> value)
{
    // The earlier one lives until the bindings have let go of its lists.
    const Ref<KpiViewModel> earlier = std::exchange(_viewModel, std::move(value));
    // Setting the current view model again leaves the bindings alone and announces no change.
    if (earlier == _viewModel)
        return;
    _bind.SetSource(_viewModel);
    _questions->SetSource(_viewModel);
    OnPropertyChanged("ViewModel");
}

Task<> KpiPage::OnNavigatedTo(NavigationEventArgs e)
{
    // Kept because a refresh loads from the same arguments.
    _arrival = std::move(e);
    co_await TicketArrival::LoadOrGoBack(this, Load());
}

// Throws when the ticket is not found and returns false when it has no job type; LoadOrGoBack is
// given the task with either outcome. The view model is replaced last, so a load that fails leaves
// the earlier one in place.
Task<bool> KpiPage::Load()
{
    const Ref<FieldTicket> ticket = co_await TicketArrival::LoadTicket(_arrival);
    if (!ticket)
        throw Error("Could not find ticket!");
    if (ticket->JobTypeId == 0)
        co_return false;
    SetViewModel(KpiViewModel::Create(ticket, co_await LoadEntry(ticket)));
    co_return true;
}

Task<bool> KpiPage::OnNavigatingFrom(NavigationEventArgs)
{
    return SaveOrDropChanges();
}

Task<bool> KpiPage::SaveOrDropChanges()
{
    if (!_viewModel || !_viewModel->IsModified())
        co_return true;
    const auto saveAll = [this]() -> Task<bool> {
        // The form still takes answers while a save waits for the database.
        while (_viewModel->IsModified()) {
            // A failed save has to end the loop, because an entry that stays modified would keep
            // it running.
            if (!co_await Save())
                co_return false;
            // Brings text typed during the save into the view model before the loop tests it. An
            // answer changed while the first save was waiting thus leads to a second pass.
            CommitFocusedEditor(this);
        }
        co_return true;
    };
    co_return co_await Prompts::MayLeave(this, "KPI # " + _viewModel->Ticket()->TicketNumber.OrEmpty(), saveAll);
}

Task<bool> KpiPage::Save()
{
    // The box being edited may hold text that has not been written back, so it is committed before
    // the save begins.
    CommitFocusedEditor(this);
    // Holds on to this view model while the save is awaited, even if the page is given another
    // one.
    const Ref<KpiViewModel> saving = _viewModel;
    co_return co_await Prompts::Attempt(this, saving->SaveEntryAsync(), "Unable to save",
                                        "There was an error saving your KPI Entry:");
}

Task<> KpiPage::SaveButton_Click()
{
    SaveButton->setFocus();
    co_await Save();
}

// The result of the save is not tested here. If the entry is still modified afterwards,
// OnNavigatingFrom treats it like any other attempt to leave with changes.
Task<> KpiPage::SaveAndOpen(PageId page)
{
    co_await Save();
    Navigate(page, _viewModel->Ticket()->LocalId);
}

Task<> KpiPage::RefreshButton_Click()
{
    if (!co_await SaveOrDropChanges())
        co_return;
    // An answer given now would go with the old view model.
    setEnabled(false);
    // Runs on a normal return and on an exception from the load, so the page does not stay
    // disabled.
    const auto reloaded = qScopeGuard([this] { setEnabled(true); });
    co_await TicketArrival::LoadOrGoBack(this, Load());
}

void KpiPage::AddNewSection_Click(const Ref<KPISectionConfig>& config)
{
    // The lookup below relies on the bound section list building the new card within this call.
    _viewModel->AddDuplicateSection(config);
    // The new entry goes to the end of the list, which may be far out of sight.
    QWidget* added = findChildren<KpiSectionCard*>().last();
    // The zero delay lets the current event finish; the pending layout requests are then delivered
    // so that the card has its position before it is scrolled to. Because added is the context
    // object, Qt drops the call if the card is destroyed first.
    QTimer::singleShot(0, added, [scrolling = findChild<QScrollArea*>(), added] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        scrolling->ensureWidgetVisible(added);
    });
}

bool KpiPage::NumericTextBox_OnBeforeTextChanging(const QString& newText)
{
    // Empty text lets the box be cleared, and a lone point is the start of a number such as .5, so
    // both pass without asking IsNumberBeingTyped.
    return newText.isEmpty() || newText == "." || KPISectionFieldEntryViewModel::IsNumberBeingTyped(newText);
}

} // namespace Velq
