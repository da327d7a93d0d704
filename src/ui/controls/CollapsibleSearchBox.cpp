/*
 * Switches between a full search box and a lone button by the width of the window, not of the
 * widget itself. Showing the widget starts a watch on its window, and each resize is then measured
 * against the collapse width. Checking the button opens the box at any width; losing the focus
 * measures the window again. Every path ends in GoToState, which sets visibility, button colour
 * and width together.
 */
#include "ui/controls/CollapsibleSearchBox.h"

#include "ui/Layout.h"

#include <QFocusEvent>

namespace Velq {
namespace {

constexpr int CollapsedWidth = 32;

} // namespace

CollapsibleSearchBox::CollapsibleSearchBox(int collapseWidth, std::optional<int> width)
    : _collapseWidth(collapseWidth),
      _requestedWidth(width),
      searchButton(Make<Button>("searchButton", "Search", "search", ButtonKind::Subtle)),
      searchBox(Make<Velq::AutoSuggestBox>("searchBox"))
{
    setLayout(Row({searchButton, searchBox}, 0));
    searchButton->SetLabelPosition(LabelPosition::Collapsed)->setFixedWidth(CollapsedWidth);
    searchButton->setCheckable(true);
    searchBox->setAccessibleName("Search");
    searchBox->ShowQueryButton();
    searchBox->installEventFilter(this);
    // Starts open, since the final window is known only once the widget is shown.
    GoToState(State::OpenState);

    connect(searchButton, &Button::toggled, this, [this](bool checked) {
        if (checked)
            SearchButton_Checked();
    });
}

void CollapsibleSearchBox::SetCollapseWidth(int width)
{
    _collapseWidth = width;
    SetState(window()->width());
}

void CollapsibleSearchBox::showEvent(QShowEvent*)
{
    CollapsableSearchBox_Loaded();
}

bool CollapsibleSearchBox::eventFilter(QObject* watched, QEvent* event)
{
    // A menu, such as the box's own one with Paste, has the focus back to the box when it closes.
    const bool leaves =
        event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (watched == searchBox && leaves)
        SearchBox_LostFocus();
    else if (watched == window() && event->type() == QEvent::Resize)
        Current_SizeChanged();
    return false;
}

void CollapsibleSearchBox::CollapsableSearchBox_Loaded()
{
    // Showing again is harmless: Qt moves a filter that is already installed and does not add it
    // twice.
    window()->installEventFilter(this);
    SetState(window()->width());
}

void CollapsibleSearchBox::Current_SizeChanged()
{
    SetState(window()->width());
}

void CollapsibleSearchBox::SearchButton_Checked()
{
    // The focus goes over first: hiding the button while it has it would send it elsewhere.
    searchBox->show();
    // A hidden box could not take the focus at once, hence the show before this.
    searchBox->setFocus(Qt::OtherFocusReason);
    GoToState(State::OpenState);
}

void CollapsibleSearchBox::SearchBox_LostFocus()
{
    SetState(window()->width());
    // Unchecked again, or the next click would uncheck the button and open nothing. The
    // toggled(false) this raises is passed over.
    searchButton->setChecked(false);
}

void CollapsibleSearchBox::SetState(int width)
{
    // With a collapse width of 640, a window of 640 collapses the box and one of 641 opens it. The
    // default of 0 keeps it open.
    GoToState(width <= _collapseWidth ? State::CollapsedState : State::OpenState);
}

void CollapsibleSearchBox::GoToState(State state)
{
    const bool open = state == State::OpenState;
    searchButton->setVisible(!open);
    // A search that is out of sight still narrows the list.
    searchButton->SetKind(searchBox->text().isEmpty() ? ButtonKind::Subtle : ButtonKind::Primary);
    searchBox->setVisible(open);
    // Without a requested width the limits become 0 and QWIDGETSIZE_MAX, which lifts the fixed 32
    // left by the collapsed state.
    const std::optional<int> width = open ? _requestedWidth : CollapsedWidth;
    setMinimumWidth(width.value_or(0));
    setMaximumWidth(width.value_or(QWIDGETSIZE_MAX));
}

} // namespace Velq
