#pragma once

#include "ui/theme/Theme.h"

#include <QLabel>

namespace Velq {

/// Text that is always shown as it is, never as markup. One line ends in an ellipsis when it lacks room; see Wrapped.
class TextBlock : public QLabel
{
    Q_OBJECT

public:
    explicit TextBlock(const QString& text = {}, TextStyle style = TextStyle::Body, Tone tone = Tone::Text);

    void SetTone(Tone tone);
    TextBlock* Wrapped();
    TextBlock* Aligned(Qt::Alignment alignment);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle _style;
    Tone _tone;
};

/// A status: a word on a wash of its colour.
class Badge : public QLabel
{
    Q_OBJECT

public:
    explicit Badge(const QString& text = {}, Tone tone = Tone::Muted);

    void Set(const QString& text, Tone tone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone _tone;
};

/// An icon on its own.
class IconBlock : public QWidget
{
public:
    explicit IconBlock(QString name, Tone tone = Tone::Muted, int size = 24);

    void Set(QString name, Tone tone);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
    Tone _tone;
};

/// The logo, `height` high.
class Logo : public QWidget
{
public:
    explicit Logo(int height, Tone nameTone = Tone::Text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone _nameTone;
};

} // namespace Velq
