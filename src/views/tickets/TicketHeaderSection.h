#pragma once

#include "ui/controls/AutoSuggestBox.h"
#include "views/tickets/TicketSection.h"

namespace Velq {

/// The ticket's header and work description: boxes while it may be changed, plain text afterwards.
class TicketHeaderSection : public TicketSection
{
public:
    TicketHeaderSection();

private:
    QWidget* JobCard();
    QWidget* WorkDescriptionCard();

    /// Shows `editor` in edit mode, and in view mode a label called `name` with what `text` gives.
    template <class Get>
    QLayout* EditorOrText(QWidget* editor, const char* name, Get text);
    AutoSuggestBox* PlaceBox(const char* name);

    void AutoSuggestBox_TextChanged(const AutoSuggestBox& box);
};

} // namespace Velq
