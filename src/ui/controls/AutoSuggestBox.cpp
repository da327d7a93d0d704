/*
 * Floats a list of suggestions over the page and turns typing, keys and clicks into signals.
 * Typing sets _wantsList and emits TextTyped; model changes, and the call after that signal, run
 * UpdateList, which shows, places or hides the list. Choosing, submitting, leaving or hiding the
 * box goes through CloseList, which clears _wantsList, so that a later model change cannot bring
 * the list back before the user types again. The list view is made on demand and given up at each
 * close.
 */
#include "ui/controls/AutoSuggestBox.h"

#include "ui/theme/Icons.h"
#include "ui/theme/Paint.h"

#include <QAction>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace Velq {
namespace {

enum Role { BoxTextRole = Qt::UserRole, DetailRole, TrailingRole };

constexpr int MostRowsShown = 6;
constexpr int LeastWidth = 30 * Theme::Gap;

class SuggestionDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return {0, index.data(DetailRole).toString().isEmpty() ? Theme::TouchTarget : 52};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool current = option.state.testFlag(QStyle::State_Selected);
        // On the selected row each tone gives way to OnAccent, to stand out from the accent fill.
        const auto color = [current](Tone tone) { return Theme::Color(current ? Tone::OnAccent : tone); };
        if (current || option.state.testFlag(QStyle::State_MouseOver))
            painter->fillRect(option.rect, current ? Theme::Color(Tone::Accent) : Theme::Soft(Tone::Accent));

        QRect area = option.rect.adjusted(12, 6, -12, -6);
        const QString trailing = index.data(TrailingRole).toString();
        Paint::Line(*painter, area, trailing, color(Tone::Text), TextStyle::Body, Qt::AlignRight);
        // The trailing text is placed first, and title and detail share what is left of it. In a
        // row 52 high, the margins leave 40, so the title gets the upper 20 and the detail the
        // lower 20.
        area.setRight(area.right() - option.fontMetrics.horizontalAdvance(trailing) - Theme::Gap);
        if (const QString detail = index.data(DetailRole).toString(); !detail.isEmpty()) {
            const int half = area.height() / 2;
            Paint::Line(*painter, area.adjusted(0, half, 0, 0), detail, color(Tone::Muted), TextStyle::Caption);
            area.setHeight(half);
        }
        Paint::Line(*painter, area, index.data().toString(), color(Tone::Text));
    }
};

} // namespace

AutoSuggestBox::AutoSuggestBox() : TextBox(WriteBack::OnEveryChange)
{
    // textEdited, unlike textChanged, stays silent when the program sets the text. The flag must
    // be up before TextTyped, because a receiver may refill the collection at once and so run
    // UpdateList.
    connect(this, &QLineEdit::textEdited, this, [this] {
        _wantsList = true;
        emit TextTyped(text());
        UpdateList();
    });
}

AutoSuggestBox::~AutoSuggestBox()
{
    // The list is a child of the window and would outlive the box. If the window has deleted it
    // already, the QPointer is null and this does nothing.
    delete _list;
}

void AutoSuggestBox::ShowQueryButton()
{
    QAction* search = addAction(Icons::Get("search", Tone::Muted), TrailingPosition);
    search->setText("Search");
    connect(search, &QAction::triggered, this, [this] {
        CloseList();
        emit QuerySubmitted(text());
    });
}

QVariant AutoSuggestBox::Read(const Suggestion& suggestion, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return suggestion.Title;
    case BoxTextRole:
        return suggestion.BoxText;
    case DetailRole:
        return suggestion.Detail;
    case TrailingRole:
        return suggestion.Trailing;
    default:
        return {};
    }
}

void AutoSuggestBox::SetModel(QAbstractItemModel* model)
{
    // The view still shows the old model, so it goes first. UpdateList makes a new view on the new
    // model.
    CloseList();
    delete std::exchange(_model, model);
    connect(model, &QAbstractItemModel::modelReset, this, &AutoSuggestBox::UpdateList);
    connect(model, &QAbstractItemModel::rowsInserted, this, &AutoSuggestBox::UpdateList);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &AutoSuggestBox::UpdateList);
}

void AutoSuggestBox::UpdateList()
{
    if (!_wantsList || !_model || _model->rowCount() == 0) {
        // Hidden but kept, with _wantsList unchanged, so the list returns as soon as rows arrive.
        if (_list)
            _list->hide();
        return;
    }

    if (!_list) {
        _list = new QListView(window());
        _list->setObjectName("SuggestionList");
        _list->setAccessibleName("Suggestions");
        // A click on the list would otherwise take the focus from the box, and focusOutEvent would
        // close the list before the choice was made.
        _list->setFocusPolicy(Qt::NoFocus);
        _list->setUniformItemSizes(true);
        // The style's own edge is lost against a dark card.
        _list->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette colors;
        colors.setColor(QPalette::WindowText, Theme::Color(Tone::Outline));
        _list->setPalette(colors);
        _list->setItemDelegate(new SuggestionDelegate(_list));
        _list->viewport()->setAttribute(Qt::WA_Hover);
        _list->setModel(_model);
        connect(_list, &QListView::clicked, this, &AutoSuggestBox::Choose);
        for (QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
            // Scrolling moves the box but not the list, which belongs to the window. Hiding leaves
            // _wantsList set, so the next update shows the list at the new place.
            if (const auto* area = qobject_cast<QScrollArea*>(outer))
                connect(area->verticalScrollBar(), &QScrollBar::valueChanged, _list, &QWidget::hide);
        }
    }

    const QRect box(mapTo(window(), QPoint()), size());
    // At most six rows count; the rest is reached by scrolling.
    const int wanted = std::min(_model->rowCount(), MostRowsShown) * _list->sizeHintForRow(0) + 2 * _list->frameWidth();
    const int roomBelow = window()->height() - box.bottom() - Theme::Gap;
    // The list goes below if it fits there or if there is no more room above. With 200 wanted, 100
    // free below and the box at 400, it goes above; with the box at 80, it stays below, cut to
    // 100.
    const bool below = roomBelow >= wanted || roomBelow >= box.top();
    const QSize list(std::max({width(), LeastWidth, _listWidth}),
                     std::min(wanted, below ? roomBelow : box.top() - Theme::Gap));
    // The limit for the list's right edge. A list 400 wide under a box at 700, with the limit at
    // 1000, slides left to 600; one 200 wide stays at 700.
    const int right = std::max(box.right() + 1, window()->width() - 3 * Theme::Gap);
    _list->setGeometry(
        {QPoint(std::min(box.left(), right - list.width()), below ? box.bottom() + 3 : box.top() - 2 - list.height()),
         list});
    _list->raise();
    _list->show();
}

void AutoSuggestBox::CloseList()
{
    _wantsList = false;
    if (QListView* list = std::exchange(_list, nullptr)) {
        list->hide();
        // Choose runs inside the list's own clicked signal, so deleting the list right away would
        // destroy the sender during its call.
        list->deleteLater();
    }
}

void AutoSuggestBox::Choose(const QModelIndex& index)
{
    // The row is copied, as receivers of the signals below may refill the model and leave the
    // index stale. The list is closed before they run, so a refill does not reopen it.
    const int row = index.row();
    SetValue(index.data(BoxTextRole).toString());
    CloseList();
    emit Edited();
    emit SuggestionChosen(row);
    emit QuerySubmitted(text());
}

void AutoSuggestBox::keyPressEvent(QKeyEvent* event)
{
    const bool open = _list && _list->isVisible();
    const int key = event->key();
    if (open && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        // With nothing selected the row is -1, so Down picks row 0. Up from row 0 gives -1, an
        // invalid index that clears the choice, and Enter then submits the typed text. Down stops
        // at the last row.
        const int row = _list->currentIndex().row() + (key == Qt::Key_Down ? 1 : -1);
        _list->setCurrentIndex(_model->index(std::min(row, _model->rowCount() - 1), 0));
    } else if (open && key == Qt::Key_Escape) {
        CloseList();
    } else if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        TextBox::keyPressEvent(event);
    } else if (open && _list->currentIndex().isValid()) {
        Choose(_list->currentIndex());
    } else {
        CloseList();
        emit QuerySubmitted(text());
    }
}

void AutoSuggestBox::focusOutEvent(QFocusEvent* event)
{
    CloseList();
    TextBox::focusOutEvent(event);
}

void AutoSuggestBox::hideEvent(QHideEvent*)
{
    // Hiding the page around the box would leave the list standing, because it is the window's
    // child.
    CloseList();
}

} // namespace Velq
