#pragma once

#include "core/PageId.h"
#include "core/Ref.h"
#include "core/RelayCommand.h"
#include "core/Task.h"

#include <any>

namespace Velq {

enum class NotifyType { StatusMessage = 0, ErrorMessage = 1 };

/// A yes-or-no question whose yes runs a command.
struct Confirmation
{
    QString Title;
    QString Content;
    QString PrimaryButtonText;
    QString SecondaryButtonText;
    Ref<ICommand> PrimaryButtonCommand;
};

/// All that code without windows may ask of the main window.
class IShell
{
public:
    virtual ~IShell() = default;

    virtual void UpdateStatus(const QString& strMessage, NotifyType type) = 0;
    virtual void Navigate(PageId page, std::any parameter) = 0;
    virtual Task<> ConfirmAsync(Confirmation question) = 0;
};

} // namespace Velq
