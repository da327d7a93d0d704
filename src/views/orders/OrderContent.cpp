/*
 * Builds the cards of one job order once, in the constructor, and leaves their values to bindings.
 * A builder makes its widget and registers in _bind a getter together with what to do with the
 * result, so a new source from SetOrder refills the same cards. Single texts go through Fact,
 * repeated rows through ListView or Grid. Fact and ListView read the JobOrder behind
 * OrderViewModel::Model(), while Grid reads collections of the view model itself. The getters of
 * the first two dereference Model() unchecked, so the source must have its order before it is set.
 */
#include "views/orders/OrderContent.h"

#include "core/Format.h"
#include "platform/Device.h"
#include "ui/controls/ItemsRepeater.h"

namespace Velq {
namespace {

using Line = JobOrderLineItem;

/// Shown whole, however long: none of an order's texts may be cut short.
TextBlock* Value(const Text& text, const char* name = "")
{
    // A null text becomes an empty one here, so the item templates can pass a field that was never
    // filled.
    return Make<TextBlock>(name, text.OrEmpty())->Wrapped();
}

QWidget* Section(const char* name, const QString& title, const LayoutItem& content)
{
    // The stretch below the content takes the spare height, so the content stays at the top when
    // the card is taller than it needs.
    return Panel(Card(title, Column({content, Stretch()}, 0)), name);
}

// Turns a pointer to a date member into a getter for Fact. The returned function keeps just the
// member pointer and reads whichever order it is given later.
auto DateOf(DateTime JobOrder::*date)
{
    return [date](const JobOrder& order) { return Format::ShortDate(order.*date); };
}

QWidget* JobTypeItem(const Ref<JobOrderType>& type)
{
    return Panel(Column({Value(type->TypeName, "TypeName"), Hint(type->DivisionName.OrEmpty())}, 0));
}

QWidget* JobSpecItem(const Ref<JobSpecFieldEntry>& entry)
{
    return Panel(Form(2, {Hint(entry->FieldName.OrEmpty()), Value(entry->Value, "SpecValue")}));
}

QWidget* LocationItem(const Ref<JobOrderLocation>& location)
{
    return Value(location->LocationName, "ShopName");
}

TextBlock* Quantity(const Line& line)
{
    return Label(Format::Plain(line.Quantity), TextStyle::Strong);
}

TextBlock* ProductPrice(const Line& line)
{
    // A line without a product gets an empty text, not a zero that would read as free of charge.
    // The price is the product's own, whereas the grid in LineItemsPanel shows the line's Price.
    return Make<TextBlock>("ProductPrice", line.Product ? Format::Currency(line.Product->Price) : QString());
}

QWidget* CompactLineStacked(const Ref<Line>& line)
{
    // The description has the full width to itself and the figures stand below it, which gives the
    // taller row wanted for touch.
    return Panel(Column(
        {Value(line->Description), Row({Label("Quantity"), Quantity(*line), Stretch(), ProductPrice(*line)})}, 0));
}

QWidget* CompactLineInRow(const Ref<Line>& line)
{
    // The description takes the width that the two figures leave and wraps within it.
    return Panel(Row({Grow(Value(line->Description)), Quantity(*line), ProductPrice(*line)}, 2 * Theme::Gap));
}

} // namespace

OrderContent::OrderContent()
{
    // The widths add up to three columns a row: 2 + 1 for customer and dates, 2 + 1 for
    // description and job types, then 3 for the assignments and 3 for the line items.
    setLayout(Form(3, {Grow(InfoPanel(), 2), DatePanel(), Grow(DescriptionPanel(), 2), JobTypesPanel(),
                       Grow(AssignmentsPanel(), 3), Grow(LineItemsPanel(), 3)}));
}

QWidget* OrderContent::Fact(const char* name, const QString& caption, const std::function<Text(const JobOrder&)>& read)
{
    TextBlock* value = Value("", name);
    // The getter runs again for later orders, long after this call has returned, so it keeps its
    // own copy of `read`.
    _bind.Text(value, [read](OrderViewModel& order) { return read(*order.Model()); });
    return Field(caption, value);
}

template <class Row>
QWidget* OrderContent::ListView(const char* name, Rows<Row> JobOrder::*rows, QWidget* (*itemTemplate)(const Ref<Row>&))
{
    auto* list = Make<ItemsRepeater<Ref<Row>>>(name, Column({}, Theme::Gap), itemTemplate);
    // The list gets a plain pointer, while the binding's second function below holds a reference
    // that keeps the collection alive.
    const auto items = New<ObservableCollection<Ref<Row>>>();
    list->SetItems(items.get());
    // A new order replaces the content of the one collection, so the list never has to be given
    // another.
    _bind.OneWay([rows](OrderViewModel& order) { return ((*order.Model()).*rows).Items(); },
                 [items](const List<Row>& fresh) { items->Assign(fresh); });
    return list;
}

template <class Row>
QWidget* OrderContent::Grid(const char* name, const QString& title, const QString& emptyText,
                            const OrderViewModel::Collection<Row>& (OrderViewModel::*rows)() const,
                            std::vector<typename DataGrid<Row>::Column> columns)
{
    auto* grid = DataGrid<Row>::Make(name, title, std::move(columns));
    grid->SetEmptyText(emptyText);
    grid->FitToRows();
    // Unlike in ListView, the rows already are a collection of the view model, so the grid is
    // handed that collection itself and nothing is copied here.
    _bind.OneWay(rows, [grid](const auto& items) { grid->SetItems(items.get()); });
    return grid;
}

QWidget* OrderContent::InfoPanel()
{
    // With four columns, customer, contact and phone fill the first row as 2 + 1 + 1, and location
    // with the two flags fills the second likewise. A member pointer can serve as the getter
    // because std::function can call one on an order; lambdas stand where the value must be
    // formatted first.
    return Section(
        "InfoPanel", "Customer and location",
        Form(4,
             {
                 Grow(Fact("CompanyName", "Customer", &JobOrder::CompanyName), 2),
                 Fact("ContactName", "Contact", &JobOrder::ContactName),
                 Fact("ContactPhone", "Phone", &JobOrder::ContactPhone),
                 Grow(Fact("LocationName", "Location", &JobOrder::LocationName), 2),
                 Fact("Tier1", "Tier 1", [](const JobOrder& order) { return Format::Boolean(order.Tier1); }),
                 Fact("SWD", "SWD", [](const JobOrder& order) { return Format::Boolean(order.SWD); }),
                 Grow(Field("Shop locations", ListView("ShopLocationListView", &JobOrder::Locations, LocationItem)), 2),
                 Fact("OrderId", "Order ID", [](const JobOrder& order) { return QString::number(order.ServerId); }),
             }));
}

QWidget* OrderContent::DatePanel()
{
    return Section("DatePanel", "Dates",
                   Form(2, {
                               Fact("JobDate", "Job date", DateOf(&JobOrder::JobDate)),
                               Fact("EndDate", "End date", DateOf(&JobOrder::EndDate)),
                               Fact("DateOrdered", "Ordered", DateOf(&JobOrder::DateOrdered)),
                               Fact("Days", "Days", [](const JobOrder& order) { return QString::number(order.Days); }),
                           }));
}

QWidget* OrderContent::DescriptionPanel()
{
    return Section("DescriptionPanel", "The job",
                   Column({
                       Fact("Description", "Description", &JobOrder::Description),
                       Fact("Directions", "Directions", &JobOrder::Directions),
                       Fact("Comment", "Comment", &JobOrder::Comment),
                   }));
}

QWidget* OrderContent::JobTypesPanel()
{
    return Section("JobTypesPanel", "Job types",
                   Column({
                       ListView("JobTypeListView", &JobOrder::JobTypes, JobTypeItem),
                       Field("Job specs", ListView("JobSpecListView", &JobOrder::JobSpecs, JobSpecItem)),
                   }));
}

QWidget* OrderContent::AssignmentsPanel()
{
    using Person = JobOrderEmployeeViewModel;
    using Unit = JobOrderEquipmentViewModel;
    // The date is optional, so it is tested before it is dereferenced, and a crew row without one
    // has an empty cell.
    QWidget* crew =
        Grid("CrewGrid", "Crew", "No crew is assigned yet.", &OrderViewModel::Employees,
             {
                 {{"Crew member"}, &Person::EmployeeName},
                 {{.Header = "Role", .Width = 144}, &Person::Type},
                 {{.Header = "Date", .Width = 144},
                  [](const Person& person) { return person.Date() ? Format::ShortDate(*person.Date()) : QString(); }},
                 {{.Header = "Night shift", .Width = 144},
                  [](const Person& person) { return Format::Boolean(person.IsNightShift()); }},
                 {{.Header = "Active", .Width = 144},
                  [](const Person& person) { return Format::Boolean(person.IsActive()); }},
             });
    QWidget* equipment = Grid("EquipmentGrid", "Equipment", "No equipment is assigned yet.", &OrderViewModel::Equipment,
                              {
                                  {{"Equipment"}, &Unit::Category},
                                  {{.Header = "Unit", .Share = 2}, &Unit::Item},
                                  {{.Header = "Description", .Share = 2}, &Unit::Description},
                              });
    return Section("AssignmentsPanel", "Crew and equipment",
                   Column({Fact("AssignedTo", "Assigned to", &JobOrder::AssignedTo), crew, equipment}));
}

QWidget* OrderContent::LineItemsPanel()
{
    // Both layouts below go through this function, so the card keeps its name and title whichever
    // is chosen.
    const auto section = [](QWidget* lines) { return Section("LineItemsPanel", "Line items", lines); };
    // A phone has no room for the grid's columns, and a finger wants taller rows than a mouse.
    if (Device::Family() == Device::MobileFamily) {
        // Read once, while the cards are being built. A later change between touch and mouse does
        // not change the layout of cards that already exist.
        const bool touch = Device::InteractionMode() == UserInteractionMode::Touch;
        return section(ListView("CompactLines", &JobOrder::LineItems, touch ? CompactLineStacked : CompactLineInRow));
    }

    const auto figure = [](const char* header) {
        return DataGridColumn{.Header = header, .Width = 144, .Alignment = Qt::AlignRight};
    };
    // Total is the line's own figure. It is not worked out here from quantity and price.
    return section(Grid("LineItemGrid", "Line items", "This order has no line items.", &OrderViewModel::LineItems,
                        {
                            {{"Description"}, &Line::Description},
                            {figure("Quantity"), [](const Line& line) { return Format::Plain(line.Quantity); }},
                            {figure("Price"), [](const Line& line) { return Format::Currency(line.Price); }},
                            {figure("Total"), [](const Line& line) { return Format::Currency(line.Total); }},
                        }));
}

} // namespace Velq
