#pragma once

#include <QLayout>

namespace Velq {

/// Places its items like words on a page. The spacing lies between the items of a line; lines touch.
class FlowLayout : public QLayout
{
public:
    ~FlowLayout() override { qDeleteAll(_items); }

    void addItem(QLayoutItem* item) override { _items.append(item); }
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? _items.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return Arrange({0, 0, width, 0}, false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& area) override;

private:
    /// The height that the items need; with `move`, they are also put in their places.
    int Arrange(const QRect& area, bool move) const;

    QList<QLayoutItem*> _items;
};

} // namespace Velq
