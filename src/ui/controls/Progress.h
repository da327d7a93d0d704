#pragma once

#include <QProgressBar>
#include <QVariantAnimation>

namespace Velq {

/// A thin bar from 0 to 100, or, when indeterminate, one that only says that something is going on.
class ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    enum class Mode { Percent, Indeterminate };

    explicit ProgressBar(Mode mode = Mode::Percent);

protected:
    /// Runs from 0 to 1, over and over, while an indeterminate bar is visible.
    qreal Phase() const { return _cycle.currentValue().toReal(); }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation _cycle;
};

/// A ring that spins for as long as it is visible.
class ProgressRing : public ProgressBar
{
    Q_OBJECT

public:
    explicit ProgressRing(int size = 40);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Velq
