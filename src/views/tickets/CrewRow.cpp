/*
 * Shows one crew member as a row and draws the captions above it. Rows and captions get their
 * columns from the same helper, which keeps them aligned. Bindings carry the member's name, job
 * type and shifts into the row, and ticks go straight back to the shift, while Enter or a left
 * double click hands the member to the edit command.
 */
#include "views/tickets/CrewRow.h"

#include "ui/Layout.h"
#include "ui/controls/ItemsRepeater.h"
#include "ui/controls/Toggles.h"
#include "ui/grid/DataGridCommand.h"
#include "ui/grid/DataGridParts.h"
#include "ui/theme/Paint.h"

#include <QKeyEvent>
#include <QPainter>

namespace Velq {
namespace {

using Member = FieldTicketEmployeeDisplayViewModel;
using Shift = FieldTicketEmployeeShiftViewModel;

class ShiftBox final : public CheckBox
{
public:
    // The caption is read once, here; the tick follows the shift in both directions.
    explicit ShiftBox(const Ref<Shift>& shift) : CheckBox(shift->HoursDisplay()), _bind(shift)
    {
        _bind.TwoWay(this, &Shift::Selected, &Shift::SetSelected);
    }

private:
    Bindings<Shift> _bind;
};

QLayout* Columns(QWidget* name, QWidget* jobType, QWidget* shifts)
{
    for (QWidget* text : {name, jobType})
        text->setFixedSize(24 * Theme::Gap, Theme::TouchTarget);
    // Half the height left over goes above and half below, so a single line of controls fills
    // exactly one grid row. With taller contents the name and job type stay at the top.
    const int margin = (GridRowHeight - Theme::TouchTarget) / 2;
    return Padded(Row({Align(name, Qt::AlignTop), Align(jobType, Qt::AlignTop), Grow(shifts)}, 2 * GridCellPadding),
                  {GridCellPadding, margin, GridCellPadding, margin});
}

QString NameOf(const Member& member)
{
    return member.Employee() ? member.Employee()->FullName.OrEmpty() : "No employee";
}

} // namespace

CrewRow::CrewRow(const Ref<Member>& member, Ref<ICommand> editCommand, bool editable)
    : _member(member), _editCommand(std::move(editCommand)), _bind(member)
{
    auto* name = Make<TextBlock>("CrewName");
    auto* jobType = Make<TextBlock>("CrewJobType");
    auto* shifts = Make<ItemsRepeater<Ref<Shift>>>(
        "", Flow(), [](const Ref<Shift>& shift) { return Make<ShiftBox>("ShiftBox", shift); });
    setLayout(Column({Columns(name, jobType, shifts), Rule()}, 0));
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    shifts->setEnabled(editable);

    _bind.Text(name, NameOf);
    _bind.OneWay(NameOf, [this](const QString& text) { setAccessibleName(text); });
    _bind.Text(jobType, [](Member& shown) { return shown.JobType() ? shown.JobType()->JobName : Text(); });
    _bind.Items(shifts, &Member::Shifts);
}

QWidget* CrewRow::Heading()
{
    const auto caption = [](const char* text) { return Label(text, TextStyle::Caption, Tone::Muted); };
    return Panel(Column({Columns(caption("Employee"), caption("Job type"), caption("Shifts worked")), Rule()}, 0),
                 "DefaultEmployeeHeader");
}

void CrewRow::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Soft(Tone::Accent));
    // Qt sets this attribute when focus was moved by keyboard, so a mouse click gives the tint
    // without the ring.
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange))
        Paint::FocusRing(painter, rect());
}

void CrewRow::keyPressEvent(QKeyEvent* event)
{
    // Keys that a tick box ignores arrive here too; the focus test keeps Enter on a box from
    // opening the editor.
    if (hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        BeginEdit();
    else
        QWidget::keyPressEvent(event);
}

void CrewRow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginEdit();
}

void CrewRow::BeginEdit()
{
    // BeginEditRow recognises the item by its exact type, so it has to stay a Ref to the display
    // view model.
    Guarded([this] { _editCommand->Execute(EditContext{{.Item = _member}}); });
}

} // namespace Velq
