#pragma once

#include "core/BindableBase.h"
#include "core/ObservableCollection.h"
#include "model/Kpi.h"

namespace Velq {

/// The answer to one question of a section. An answer can be changed, but not taken back: setters ignore null, and
/// false for a Yes or a No.
class KPISectionFieldEntryViewModel : public BaseListItemViewModel
{
public:
    /// Without a `model`, makes a blank answer.
    KPISectionFieldEntryViewModel(Ref<KPISectionFieldConfig> config, Ref<KPISectionFieldEntry> model);

    /// A number in the user's culture, with its sign before or after it.
    static std::optional<Decimal> ParseNumber(const QString& text);
    /// Whether the text is a number, or one whose last group of thousands lacks digits yet ("1," on the way to
    /// "1,000"). Such text is not a number of its own: "12,50" never counts as 1250.
    static bool IsNumberBeingTyped(const QString& text);

    const Ref<KPISectionFieldEntry>& Model() const { return _model; }
    const Ref<KPISectionFieldConfig>& Header() const { return _header; }
    const ObservableCollection<Text>& ListItems() const { return _listItems; }

    bool ShowQuestion() const { return !_header->QuestionLabel.IsNullOrEmpty(); }
    bool ShowDetail() const { return !_header->DetailLabel.IsNullOrEmpty(); }
    bool ShowList() const { return !_header->ListLabel.IsNullOrEmpty(); }
    bool ShowNumber() const { return !_header->NumberLabel.IsNullOrEmpty(); }

    bool QuestionValueYes() const { return _model->QuestionValue == true; }
    void SetQuestionValueYes(bool value);
    bool QuestionValueNo() const { return _model->QuestionValue == false; }
    void SetQuestionValueNo(bool value);

    Text DetailValue() const { return _model->DetailValue; }
    void SetDetailValue(const Text& value);
    Text ListValue() const { return _model->ListValue; }
    void SetListValue(const Text& value);
    QString NumberValue() const;
    /// Blank text leaves the number as it is. False for text that is not a number, which leaves it too.
    bool SetNumberValue(const Text& value);

private:
    Ref<KPISectionFieldEntry> _model;
    const Ref<KPISectionFieldConfig> _header;
    ObservableCollection<Text> _listItems;
};

} // namespace Velq
