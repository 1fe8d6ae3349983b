#pragma once

#include <QWidget>

class QVariantAnimation;

// A grey placeholder of a task card with a light band sweeping across it while it is shown.
class ShimmerCard : public QWidget
{
    Q_OBJECT

public:
    explicit ShimmerCard(QWidget *parent = nullptr);

    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *m_sweep;
    qreal m_phase = 0;
};
