#pragma once

#include "core/PageId.h"
#include "core/Ref.h"
#include "core/RelayCommand.h"
#include "core/Task.h"
#include "core/Text.h"

#include <QStringList>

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

/// A request for one existing file.
struct FileOpenPicker
{
    QString Title;
    QString SuggestedStartLocation;
    /// Extensions, each with its dot.
    QStringList FileTypeFilter;
};

/// All that code without windows may ask of the main window.
class IShell
{
public:
    virtual ~IShell() = default;

    virtual void UpdateStatus(const QString& strMessage, NotifyType type) = 0;
    virtual void Navigate(PageId page, std::any parameter) = 0;
    virtual Task<> ConfirmAsync(Confirmation question) = 0;
    /// The path of the file that the user picks; null when none is.
    virtual Task<Text> PickSingleFileAsync(FileOpenPicker picker) = 0;
};

} // namespace Velq
