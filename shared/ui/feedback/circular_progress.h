#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// An indeterminate circular progress indicator: an arc that turns and breathes.
class CircularProgress : public QWidget
{
    Q_OBJECT

public:
    explicit CircularProgress(QColor color, int side = 36, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor m_color;
    int m_side;
    qreal m_phase = 0.15;
    QVariantAnimation *m_anim;
};
