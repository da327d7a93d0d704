#pragma once

#include "core/Ref.h"
#include "core/RelayCommand.h"

#include <QString>

#include <any>

namespace Velq {

/// The grid gestures that a command can take over. BeginEdit is a double click or Enter on a row.
enum class CommandId { BeginEdit, CellTap };

/// The parameter of a CellTap command. `Item` holds the row's Ref.
struct DataGridCellInfo
{
    std::any Item;
    QString ColumnHeader;
};

/// The parameter of a BeginEdit command.
struct EditContext
{
    DataGridCellInfo CellInfo;
};

/// What a grid runs for one of its gestures.
class DataGridCommand : public ICommand
{
public:
    explicit DataGridCommand(CommandId id) : Id(id) {}

    bool CanExecute(const std::any& = {}) const override { return true; }

    const CommandId Id;
};

/// Hands the gesture's parameter to a function.
class DataGridUserCommand final : public DataGridCommand
{
public:
    DataGridUserCommand(CommandId id, std::function<void(const std::any&)> execute)
        : DataGridCommand(id), _execute(std::move(execute))
    {}

    void Execute(const std::any& parameter) override { _execute(parameter); }

private:
    std::function<void(const std::any&)> _execute;
};

/// Turns a request to edit a row into a call of StartEditCommand with the row's item.
class DataGridEditCommand final : public DataGridCommand
{
public:
    DataGridEditCommand() : DataGridCommand(CommandId::BeginEdit) {}

    void Execute(const std::any& parameter) override
    {
        if (const auto* context = std::any_cast<EditContext>(&parameter); context && StartEditCommand)
            StartEditCommand->Execute(context->CellInfo.Item);
    }

    Ref<ICommand> StartEditCommand;
};

} // namespace Velq
