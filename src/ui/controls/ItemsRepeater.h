#pragma once

#include "core/ObservableCollection.h"

#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace Velq {

/// One widget per item of a collection, made by `build` and placed by `arrangement` (an empty Column, Row or Flow).
/// For short lists of rich items; an item keeps its widget, and so its focus, when others come and go.
template <class Item>
class ItemsRepeater : public QWidget
{
public:
    ItemsRepeater(QLayout* arrangement, std::function<QWidget*(const Item&)> build) : _build(std::move(build))
    {
        setLayout(arrangement);
    }

    void SetItems(const ObservableCollection<Item>* items)
    {
        if (_items)
            disconnect(_items, nullptr, this, nullptr);
        _items = items;
        if (items)
            connect(items, &ObservableCollectionBase::CollectionChanged, this, &ItemsRepeater::Follow);
        Follow();
    }

private:
    void Follow()
    {
        auto before = std::exchange(_shown, {});
        for (const auto& [item, widget] : before)
            layout()->removeWidget(widget);

        for (const Item& item : _items ? _items->Items() : std::vector<Item>()) {
            const auto kept = std::ranges::find(before, item, &std::pair<Item, QWidget*>::first);
            QWidget* widget = kept == before.end() ? _build(item) : kept->second;
            if (kept != before.end())
                before.erase(kept);
            layout()->addWidget(widget);
            _shown.emplace_back(item, widget);
        }
        // Not at once: the change may have come from a click on the very widget that goes.
        for (const auto& [item, widget] : before) {
            widget->hide();
            widget->deleteLater();
        }
    }

    std::function<QWidget*(const Item&)> _build;
    QPointer<const ObservableCollection<Item>> _items;
    std::vector<std::pair<Item, QWidget*>> _shown;
};

} // namespace Velq
