#pragma once

#include "ui/controls/AutoSuggestBox.h"
#include "ui/controls/Button.h"

namespace Velq {

/// A search box that shrinks to its button in a narrow window, and opens again for as long as it has the focus.
class CollapsibleSearchBox : public QWidget
{
    Q_OBJECT

public:
    /// Collapses at or below `collapseWidth` of the window. Open, it is `width` wide, or as wide as its layout likes.
    explicit CollapsibleSearchBox(int collapseWidth = 0, std::optional<int> width = {});

    Velq::AutoSuggestBox* AutoSuggestBox() const { return searchBox; }
    int CollapseWidth() const { return _collapseWidth; }
    void SetCollapseWidth(int width);
    std::optional<int> RequestedWidth() const { return _requestedWidth; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { OpenState, CollapsedState };

    void CollapsableSearchBox_Loaded();
    void Current_SizeChanged();
    void SearchButton_Checked();
    void SearchBox_LostFocus();
    void SetState(int width);
    void GoToState(State state);

    int _collapseWidth;
    std::optional<int> _requestedWidth;
    Button* searchButton;
    Velq::AutoSuggestBox* searchBox;
};

} // namespace Velq
