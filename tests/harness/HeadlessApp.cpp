/*
 * Builds an application without windows, waiting in the constructor until the store is open and
 * the lookup data is loaded, and answers a confirmation by running its primary command at once.
 */
#include "harness/HeadlessApp.h"

namespace Velq::Testing {

HeadlessApp::HeadlessApp()
{
    _viewModel = New<MainViewModel>();
    _shell = this;
    Await(UseSqliteAsync());
    RegisterBackgroundTask();
    Await(_viewModel->GetLookupDataAsync());
}

HeadlessApp::~HeadlessApp()
{
    Settle();
}

Task<> HeadlessApp::ConfirmAsync(Confirmation question)
{
    question.PrimaryButtonCommand->Execute();
    co_return;
}

Announcements::Announcements(const BindableBase& viewModel)
{
    connect(&viewModel, &BindableBase::PropertyChanged, this, [this](const QByteArray& name) { Names += name; });
}

} // namespace Velq::Testing
