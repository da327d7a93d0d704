#pragma once

#include "services/App.h"
#include "support/Testing.h"
#include "viewmodels/MainViewModel.h"

namespace Velq::Testing {

/// The application without windows, for testing view models: the real store and settings of the test's local folder,
/// and a shell that only takes notes. The lookup lists are loaded when the constructor returns.
class HeadlessApp final : public App, public IShell
{
public:
    HeadlessApp();
    ~HeadlessApp() override;

    void UpdateStatus(const QString& strMessage, NotifyType) override { Messages += strMessage; }
    void Navigate(PageId page, std::any) override { Visited.push_back(page); }
    /// Always agrees.
    Task<> ConfirmAsync(Confirmation question) override;

    QStringList Messages;
    std::vector<PageId> Visited;
};

/// The names that a view model announces from now on.
class Announcements : public QObject
{
public:
    explicit Announcements(const BindableBase& viewModel);

    QStringList Names;
};

} // namespace Velq::Testing
