#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// One element that slides (and optionally fades) into its place once, when first shown, after
// its stagger delay.
class SlideInItem : public QWidget
{
    Q_OBJECT

public:
    SlideInItem(QWidget *item,
                QPoint from,
                int durationMs,
                int delayMs,
                bool fade,
                QEasingCurve curve,
                QWidget *parent = nullptr);

    QWidget *item() const { return m_item; }
    QPoint offset() const { return m_offset; }
    int delayMs() const { return m_delayMs; }
    int durationMs() const { return m_durationMs; }
    bool started() const { return m_started; }
    // Puts the element in its place at once.
    void finish();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Where the element starts, asked when it is first shown.
    virtual QPoint startOffset() const { return m_from; }

private:
    void start();
    void apply(qreal progress);

    QWidget *m_item;
    QPoint m_from;
    QPoint m_offset;
    int m_durationMs;
    int m_delayMs;
    bool m_fade;
    bool m_started = false;
    bool m_done = false;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QVariantAnimation *m_anim;
};
