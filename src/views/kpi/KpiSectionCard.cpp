/*
 * Builds the card of one configurable section: a heading, the tool questions that the section asks
 * for, and a row of inputs per configured field. The configuration decides at construction which
 * controls exist, and those are bound to the section or to the field's answer. The helpers at the
 * top make one captioned input each; FieldRow and ToolQuestions arrange them in forms of three
 * columns. A click on the add button is passed on as AddClicked, which the page handles.
 */
#include "views/kpi/KpiSectionCard.h"

#include "ui/Layout.h"
#include "ui/controls/Button.h"
#include "ui/controls/ChoiceBox.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toggles.h"

namespace Velq {
namespace {

using Section = KpiSectionEntryViewModel;
using Answer = KPISectionFieldEntryViewModel;

// FieldRow also computes the width of its detail box from this, so the forms and that sum have to
// share it.
constexpr int Columns = 3;

/// Like Field, for the office's own wording, which may be long.
QWidget* Question(const Text& wording, QWidget* input)
{
    // The caption is a separate label, so the input gets the same wording as its own name for
    // screen readers.
    input->setAccessibleName(wording.OrEmpty());
    return Panel(Column({Label(wording.OrEmpty(), TextStyle::Caption, Tone::Muted)->Wrapped(), input, Stretch(0)}, 4));
}

// Yes and No have a getter and a setter each instead of sharing one bool, which leaves room for a
// question that has no answer yet.
template <class Source>
QWidget* YesNo(Bindings<Source>& bind, const char* name, const Text& wording, bool (Source::*isYes)() const,
               void (Source::*setYes)(bool), bool (Source::*isNo)() const, void (Source::*setNo)(bool))
{
    auto* yes = Make<RadioButton>("Yes", Section::YesNoList().first());
    auto* no = Make<RadioButton>("No", Section::YesNoList().last());
    // The panel gives the pair a parent of its own. Qt makes radio buttons exclusive among
    // siblings, so without it the questions on one card would clear each other's answers.
    QWidget* group = Panel(Row({yes, no, Stretch()}, 2 * Theme::Gap), name);
    bind.TwoWay(yes, isYes, setYes);
    bind.TwoWay(no, isNo, setNo);
    return Question(wording, group);
}

template <class Item, class Source, class Items, class Get, class Set, class... Display>
QWidget* Choice(Bindings<Source>& bind, const char* name, const Text& wording, Items items, Get get, Set set,
                Display... display)
{
    auto* box = Make<ChoiceBox<Item>>(name, display...);
    box->SetPlaceholder("Choose");
    // The items are bound before the selection, so the box has its list when the selected value
    // arrives.
    bind.Items(box, items);
    bind.TwoWay(box, get, set);
    return Question(wording, box);
}

/// The parts of one configured field: those that have a label.
class FieldRow final : public QWidget
{
public:
    FieldRow(const Ref<Answer>& answer, KpiSectionCard::NumberFilter acceptsNumber) : _bind(answer)
    {
        // Dereferenced at once, so an answer must come with its header.
        const KPISectionFieldConfig& config = *answer->Header();
        LayoutItems parts;
        if (answer->ShowQuestion()) {
            parts.emplace_back(YesNo(_bind, "Question", config.QuestionLabel, &Answer::QuestionValueYes,
                                     &Answer::SetQuestionValueYes, &Answer::QuestionValueNo,
                                     &Answer::SetQuestionValueNo));
        }
        if (answer->ShowList()) {
            // A stored value that is not in the list is shown as no choice. This getter changes
            // what is displayed and leaves the stored answer as it is.
            const auto listed = [](Answer& shown) {
                return shown.ListItems().IndexOf(shown.ListValue()) < 0 ? Text() : shown.ListValue();
            };
            parts.emplace_back(
                Choice<Text>(_bind, "ListValue", config.ListLabel, &Answer::ListItems, listed, &Answer::SetListValue));
        }
        if (answer->ShowNumber()) {
            auto* number = Make<TextBox>("NumberValue");
            // The filter judges the text while it is typed and may let unfinished input through,
            // such as a lone point; the parsed binding has to deal with that.
            number->SetBeforeTextChanging(acceptsNumber);
            _bind.TwoWayParsed(number, &Answer::NumberValue, &Answer::SetNumberValue);
            parts.emplace_back(Question(config.NumberLabel, number));
        }
        if (answer->ShowDetail()) {
            auto* detail = Make<TextBox>("DetailValue");
            _bind.TwoWay(detail, &Answer::DetailValue, &Answer::SetDetailValue);
            // The detail box fills the rest of its row: after one part it takes 3 - 1 = 2 columns,
            // after two it takes 1. After none or three the remainder is 0, so it gets a full row
            // of 3.
            parts.push_back(Grow(Question(config.DetailLabel, detail), Columns - int(parts.size()) % Columns));
        }
        setLayout(Form(Columns, parts));
    }

private:
    Bindings<Answer> _bind;
};

} // namespace

KpiSectionCard::KpiSectionCard(const Ref<Section>& section, NumberFilter acceptsNumber) : _bind(section)
{
    const Ref<KPISectionConfig> config = section->Header();
    // A section without a configuration has nothing to ask, so its card stays hidden and without a
    // layout.
    if (!config) {
        hide();
        return;
    }

    Button* add = nullptr;
    if (config->MultipleEntries) {
        add = Make<Button>("AddSectionButton", "Add another", "add");
        // The lambda keeps its own reference to the configuration, which the click needs long
        // after this constructor has ended.
        connect(add, &Button::clicked, this, [this, config] { emit AddClicked(config); });
    }
    LayoutItems rows{
        Row({Grow(Make<TextBlock>("SectionName", section->SectionName().OrEmpty(), TextStyle::Subtitle)), add})};
    // One tool flag is enough to add the row; ToolQuestions tests the three again to choose its
    // parts.
    if (section->ShowPrimaryTool() || section->ShowSecondaryTool() || section->ShowToolFail())
        rows.emplace_back(ToolQuestions(*section));
    for (const auto& field : section->Fields())
        rows.emplace_back(Make<FieldRow>("KpiField", field, acceptsNumber));
    setLayout(Column({Card("", Column(rows, 12))}));
}

// Adds the tool choices that are switched on. The questions about failure, repair and maintenance
// come as one block below them or not at all.
QLayout* KpiSectionCard::ToolQuestions(const Section& section)
{
    using S = Section;
    LayoutItems tools;
    if (section.ShowPrimaryTool()) {
        tools.emplace_back(Choice<Ref<Tool>>(_bind, "PrimaryTool", section.PrimaryToolType(), &S::PrimaryTools,
                                             &S::PrimaryTool, &S::SetPrimaryTool, &Tool::Name));
    }
    if (section.ShowSecondaryTool()) {
        tools.emplace_back(Choice<Ref<Tool>>(_bind, "SecondaryTool", section.SecondaryToolType(), &S::SecondaryTools,
                                             &S::SecondaryTool, &S::SetSecondaryTool, &Tool::Name));
    }
    if (!section.ShowToolFail())
        return Form(Columns, tools);

    auto* explanation = Make<TextBox>("ToolExplanation");
    _bind.TwoWay(explanation, &S::ToolExplanation, &S::SetToolExplanation);
    // The three yes-or-no questions fill the first row, and the explanation they share spans the
    // second.
    const LayoutItems failure{
        YesNo(_bind, "ToolFail", "Did the tool fail?", &S::ToolFailYes, &S::SetToolFailYes, &S::ToolFailNo,
              &S::SetToolFailNo),
        YesNo(_bind, "ToolRepair", "Was the tool repaired?", &S::ToolRepairYes, &S::SetToolRepairYes, &S::ToolRepairNo,
              &S::SetToolRepairNo),
        YesNo(_bind, "ToolMaintenance", "Was the tool maintained?", &S::ToolMaintenanceYes, &S::SetToolMaintenanceYes,
              &S::ToolMaintenanceNo, &S::SetToolMaintenanceNo),
        Grow(Field("Explain the failure, repair or maintenance", explanation), Columns),
    };
    return Column({Form(Columns, tools), Form(Columns, failure)}, 12);
}

} // namespace Velq
