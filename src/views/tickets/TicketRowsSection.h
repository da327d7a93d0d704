#pragma once

#include "core/RelayCommand.h"
#include "ui/controls/Button.h"
#include "ui/grid/DataGrid.h"
#include "views/tickets/TicketSection.h"

namespace Velq {

/// The ticket's hours, equipment, crew and priced lines. What adding or opening a row does is up to the page.
class TicketRowsSection : public TicketSection
{
public:
    /// The command is given the EditContext of the row that is opened.
    explicit TicketRowsSection(Ref<DataGridCommand> editRowCommand);

    Button* const AddHoursButton = Make<Button>("AddHoursButton", "Add hours", "add");
    Button* const AddEquipmentButton = Make<Button>("AddEquipmentButton", "Add equipment", "add");
    Button* const AddEmployeeButton = Make<Button>("AddEmployeeButton", "Add crew member", "add");
    Button* const AddLineItemButton = Make<Button>("AddLineItemButton", "Add line item", "add");

private:
    QWidget* HoursCard();
    QWidget* EquipmentCard();
    QWidget* CrewCard();
    QWidget* LineItemsCard();
    QWidget* RowsCard(const QString& title, const LayoutItem& rows, Button* add);
    QWidget* GridCard(DataGridBase* grid, const QString& emptyText, Button* add);

    Ref<DataGridCommand> _editRowCommand;
};

} // namespace Velq
