/*
 * Wraps one stored answer and the configuration of its question for editing. The constructor pairs
 * the two, and the setters write straight into that answer. Number text goes through ParseNumber
 * both when it is stored and when unfinished typing is judged.
 */
#include "viewmodels/kpi/KPISectionFieldEntryViewModel.h"

#include "core/Format.h"

namespace Velq {

KPISectionFieldEntryViewModel::KPISectionFieldEntryViewModel(Ref<KPISectionFieldConfig> config,
                                                             Ref<KPISectionFieldEntry> model)
    : _model(std::move(model)), _header(std::move(config))
{
    // The blank answer carries the question's ServerId, by which a section matches answers to
    // questions.
    if (!_model) {
        _model = New<KPISectionFieldEntry>();
        _model->FieldId = _header->ServerId;
        _model->Field = _header;
    }
    for (const QString& item : _header->ListData.OrEmpty().split(',', Qt::SkipEmptyParts))
        _listItems.Add(item);
}

std::optional<Decimal> KPISectionFieldEntryViewModel::ParseNumber(const QString& text)
{
    const QString number = text.trimmed();
    const bool signIsLast = number.endsWith('-') || number.endsWith('+');
    // A trailing sign moves to the front before parsing: "5-" becomes "-5".
    return Format::ParseNumber(signIsLast ? number.back() + number.chopped(1) : number);
}

bool KPISectionFieldEntryViewModel::IsNumberBeingTyped(const QString& text)
{
    if (ParseNumber(text))
        return true;
    if (!text.contains(Format::Culture().groupSeparator()))
        return false;
    // With a comma as separator, "1,0" fails by itself, but adding "00" gives "1,000", so it
    // passes.
    return std::ranges::any_of(QStringList{"0", "00", "000"},
                               [&](const QString& digits) { return ParseNumber(text + digits).has_value(); });
}

void KPISectionFieldEntryViewModel::SetQuestionValueYes(bool value)
{
    // An unanswered question is neither true nor false, so its first Yes is a change. Both names
    // are announced because both read the one stored value.
    if (value && std::exchange(_model->QuestionValue, true) != true)
        OnPropertiesChanged({"QuestionValueNo", "QuestionValueYes"});
}

void KPISectionFieldEntryViewModel::SetQuestionValueNo(bool value)
{
    if (value && std::exchange(_model->QuestionValue, false) != false)
        OnPropertiesChanged({"QuestionValueYes", "QuestionValueNo"});
}

void KPISectionFieldEntryViewModel::SetDetailValue(const Text& value)
{
    if (!value.IsNull())
        Set(_model->DetailValue, value, "DetailValue");
}

void KPISectionFieldEntryViewModel::SetListValue(const Text& value)
{
    if (!value.IsNull())
        Set(_model->ListValue, value, "ListValue");
}

QString KPISectionFieldEntryViewModel::NumberValue() const
{
    return _model->NumberValue ? Format::Plain(*_model->NumberValue) : QString();
}

bool KPISectionFieldEntryViewModel::SetNumberValue(const Text& value)
{
    const auto number = ParseNumber(value.OrEmpty());
    if (number)
        Set(_model->NumberValue, number, "NumberValue");
    // "abc" gives false and "" gives true; the stored number stays in either case.
    return number || value.OrEmpty().trimmed().isEmpty();
}

} // namespace Velq
