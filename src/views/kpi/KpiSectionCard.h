#pragma once

#include "ui/Bindings.h"
#include "viewmodels/kpi/KpiSectionEntryViewModel.h"

namespace Velq {

/// One section of the questionnaire, with as many of the tool questions and fields as the office set up for it.
class KpiSectionCard : public QWidget
{
    Q_OBJECT

public:
    /// Says whether a number box may come to hold the text.
    using NumberFilter = bool (*)(const QString& newText);

    KpiSectionCard(const Ref<KpiSectionEntryViewModel>& section, NumberFilter acceptsNumber);

signals:
    void AddClicked(const Velq::Ref<Velq::KPISectionConfig>& config);

private:
    QLayout* ToolQuestions(const KpiSectionEntryViewModel& section);

    Bindings<KpiSectionEntryViewModel> _bind;
};

} // namespace Velq
