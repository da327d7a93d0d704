#pragma once

#include "core/RelayCommand.h"
#include "ui/Bindings.h"
#include "viewmodels/tickets/FieldTicketEmployeeDisplayViewModel.h"

#include <QWidget>

namespace Velq {

/// One crew member in the ticket editor, with a tick box for each hours row. Like the row of a grid, it runs its
/// command on a double click or Enter.
class CrewRow : public QWidget
{
public:
    CrewRow(const Ref<FieldTicketEmployeeDisplayViewModel>& member, Ref<ICommand> editCommand, bool editable);

    /// The captions that stand over these rows.
    static QWidget* Heading();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BeginEdit();

    Ref<FieldTicketEmployeeDisplayViewModel> _member;
    Ref<ICommand> _editCommand;
    Bindings<FieldTicketEmployeeDisplayViewModel> _bind;
};

} // namespace Velq
