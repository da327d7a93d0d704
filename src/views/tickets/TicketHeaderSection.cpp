/*
 * Builds the ticket's header as two cards whose fields appear as editors in edit mode and as plain
 * text in view mode. Each value is bound twice, once for either form, and edits return through the
 * ticket's setters. Company, shop and job type pass through a lookup that can still name a record
 * absent from its list. County and State share one suggestion list, refilled as the user types.
 */
#include "views/tickets/TicketHeaderSection.h"

#include "services/App.h"
#include "ui/Layout.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/NumberBox.h"
#include "ui/controls/Pickers.h"
#include "ui/controls/Toggles.h"
#include "viewmodels/MainViewModel.h"

namespace Velq {
namespace {

using Ticket = TicketViewModel;

/// The lookup list's entry; or, when the list does not hold it, a stand-in with the name that the ticket remembers.
template <class Record>
Ref<Record> Chosen(const Ref<Record>& listed, int id, Text Record::*nameMember, const Text& rememberedName)
{
    // Id 0 means that nothing was chosen and yields null. For id 7 without a listed record, the
    // result is a new record with ServerId 7 and the remembered name, so the field does not look
    // empty.
    if (listed || id == 0)
        return listed;
    auto standIn = New<Record>();
    standIn->ServerId = id;
    (*standIn).*nameMember = rememberedName;
    return standIn;
}

Ref<Company> CompanyOf(const Ticket& ticket)
{
    const FieldTicket& model = *ticket.Model();
    // A missing company id becomes 0, which Chosen treats as no choice.
    return Chosen(model.Company, model.CompanyId.value_or(0), &Company::Name, model.CompanyName);
}

Ref<Location> ShopOf(const Ticket& ticket)
{
    const FieldTicket& model = *ticket.Model();
    return Chosen(model.Location, model.LocationId, &Location::Name, model.LocationName);
}

Ref<JobType> JobTypeOf(const Ticket& ticket)
{
    const FieldTicket& model = *ticket.Model();
    return Chosen(model.JobType, model.JobTypeId, &JobType::JobName, model.JobTypeName);
}

template <class Record>
auto NameOf(Ref<Record> (*chosen)(const Ticket&), Text Record::*nameMember)
{
    return [=](const Ticket& ticket) {
        const Ref<Record> record = chosen(ticket);
        return record ? (*record).*nameMember : Text();
    };
}

auto DateOf(DateTime FieldTicket::*date)
{
    return [date](const Ticket& ticket) { return Format::ShortDate((*ticket.Model()).*date); };
}

QString MileageOf(const Ticket& ticket)
{
    return QString::number(ticket.Mileage());
}

} // namespace

TicketHeaderSection::TicketHeaderSection()
{
    setLayout(Column({Panel(JobCard(), "HeaderPanel"), Panel(WorkDescriptionCard(), "WorkDescriptionPanel")}));
}

template <class Get>
QLayout* TicketHeaderSection::EditorOrText(QWidget* editor, const char* name, Get text)
{
    // Editor and text occupy one place without spacing between them. This relies on EditMode and
    // ViewMode not being true together.
    auto* label = Make<TextBlock>(name)->Wrapped();
    _bind.Visible(editor, &Ticket::EditMode);
    _bind.Visible(label, &Ticket::ViewMode);
    _bind.Text(label, text);
    return Column({editor, label}, 0);
}

AutoSuggestBox* TicketHeaderSection::PlaceBox(const char* name)
{
    auto* box = Make<AutoSuggestBox>(name);
    // Binds to the address of the ticket's suggestion list, so a change of ticket brings that
    // ticket's list along.
    _bind.OneWay([](Ticket& ticket) { return &ticket.ItemSuggestions(); },
                 [box](const auto* places) {
                     box->SetItems(places, [](const Text& place) {
                         return Suggestion{.BoxText = place.OrEmpty(), .Title = place.OrEmpty()};
                     });
                 });
    // The box's object name tells the view model which field is being typed in. "County" and
    // "State" are therefore part of the behaviour and cannot be renamed freely.
    connect(box, &AutoSuggestBox::TextTyped, this, [this, box] { AutoSuggestBox_TextChanged(*box); });
    return box;
}

QWidget* TicketHeaderSection::JobCard()
{
    auto* company = Make<ChoiceBox<Ref<Company>>>("CompanyBox", &Company::Name);
    auto* well = Make<TextBox>("WellNameBox");
    auto* shop = Make<ChoiceBox<Ref<Location>>>("ShopLocationBox", &Location::Name);
    auto* jobType = Make<ChoiceBox<Ref<JobType>>>("JobTypeBox", &JobType::JobName);
    auto* start = Make<DatePicker>("TicketDatePicker");
    auto* end = Make<DatePicker>("EndDatePicker");
    auto* county = PlaceBox("County");
    auto* state = PlaceBox("State");
    // Whole numbers from 0 to the largest int keep the setter's conversion to int within range.
    auto* mileage = Make<NumberBox>(
        "MileageBox", NumberBox::Options{.WholeOnly = true, .Minimum = 0, .Maximum = std::numeric_limits<int>::max()});
    auto* tier1 = Make<CheckBox>("Tier1Box", "Tier 1");
    auto* swd = Make<CheckBox>("SWDBox", "SWD");
    company->SetPlaceholder("Choose a company");
    shop->SetPlaceholder("Choose a shop");

    QWidget* card = Card(
        "",
        Form(4, {
                    Grow(Field("Company", EditorOrText(company, "CompanyText", NameOf(CompanyOf, &Company::Name))), 2),
                    Grow(Field("Well name", EditorOrText(well, "WellNameText", &Ticket::WellName)), 2),
                    Field("Shop location", EditorOrText(shop, "ShopLocationText", NameOf(ShopOf, &Location::Name))),
                    Field("Job type", EditorOrText(jobType, "JobTypeText", NameOf(JobTypeOf, &JobType::JobName))),
                    Field("Ticket date", EditorOrText(start, "TicketDateText", DateOf(&FieldTicket::TicketDate))),
                    Field("End date", EditorOrText(end, "EndDateText", DateOf(&FieldTicket::EndDate))),
                    Field("County", EditorOrText(county, "CountyText", &Ticket::County)),
                    Field("State", EditorOrText(state, "StateText", &Ticket::State)),
                    Field("Mileage", EditorOrText(mileage, "MileageText", MileageOf)),
                    Align(Row({tier1, swd, Stretch()}, 3 * Theme::Gap), Qt::AlignBottom),
                }));

    company->SetItems(&App::ViewModel()->Companies());
    shop->SetItems(&App::ViewModel()->ShopLocations());
    _bind.TwoWay(company, CompanyOf, &Ticket::SetCompany);
    _bind.TwoWay(well, &Ticket::WellName, &Ticket::SetWellName);
    _bind.TwoWay(shop, ShopOf, &Ticket::SetShopLocation);
    // Job types come from the ticket, not from the application-wide lists, because they depend on
    // the shop; the placeholder below asks for that first.
    _bind.Items(jobType, &Ticket::JobTypes);
    _bind.TwoWay(jobType, JobTypeOf, &Ticket::SetJobType);
    _bind.OneWay(&Ticket::ShopLocation, [jobType](const Ref<Location>& chosen) {
        jobType->SetPlaceholder(chosen ? "Choose a job type" : "Choose a shop first");
    });
    _bind.TwoWay(start, &Ticket::TicketDate, &Ticket::SetTicketDate);
    _bind.TwoWay(end, &Ticket::EndDate, &Ticket::SetEndDate);
    _bind.TwoWay(county, &Ticket::County, &Ticket::SetCounty);
    _bind.TwoWay(state, &Ticket::State, &Ticket::SetState);
    // An emptied box has no value and is stored as 0 miles.
    _bind.TwoWay(mileage, &Ticket::Mileage,
                 [](Ticket& ticket, std::optional<double> miles) { ticket.SetMileage(int(miles.value_or(0))); });
    _bind.TwoWay(tier1, &Ticket::Tier1, &Ticket::SetTier1);
    _bind.TwoWay(swd, &Ticket::SWD, &Ticket::SetSWD);
    // The tick boxes have no text counterpart, so in view mode they stay visible and are disabled.
    _bind.Enabled(tier1, &Ticket::EditMode);
    _bind.Enabled(swd, &Ticket::EditMode);
    return card;
}

QWidget* TicketHeaderSection::WorkDescriptionCard()
{
    auto* description = Make<TextArea>("WorkDescriptionBox", 4);
    // The card's title is a separate text, so the editor gets a name of its own for screen
    // readers.
    description->setAccessibleName("Work description");
    QWidget* card =
        Card("Work description", EditorOrText(description, "WorkDescriptionText", &Ticket::WorkDescription));
    _bind.TwoWay(description, &Ticket::WorkDescription, &Ticket::SetWorkDescription);
    return card;
}

void TicketHeaderSection::AutoSuggestBox_TextChanged(const AutoSuggestBox& box)
{
    ViewModel().UpdateItemSuggestions(box.text(), box.objectName());
}

} // namespace Velq
