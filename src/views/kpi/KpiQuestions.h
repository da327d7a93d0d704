/*
 * Declares the widget with the fixed KPI questions, whose bindings can be moved from one view
 * model to another.
 */
#pragma once

#include "ui/Bindings.h"
#include "viewmodels/kpi/KpiViewModel.h"

namespace Velq {

/// The cards with the questions that every job is asked.
class KpiQuestions : public QWidget
{
public:
    KpiQuestions();

    // KpiPage calls this with a newly loaded view model; it has to be called before the controls
    // can show or store answers.
    void SetSource(Ref<KpiViewModel> questionnaire) { _bind.SetSource(std::move(questionnaire)); }

private:
    template <class Get>
    QWidget* Tick(const char* name, const QString& label, Get get, void (KpiViewModel::*set)(bool));
    template <class Get>
    QWidget* Box(const char* name, const QString& caption, Get get, void (KpiViewModel::*set)(const Text&));
    template <class Get>
    QWidget* Duration(const char* name, const QString& caption, Get get, bool (KpiViewModel::*set)(const Text&));

    Bindings<KpiViewModel> _bind;
};

} // namespace Velq
