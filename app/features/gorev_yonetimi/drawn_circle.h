#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPainter;

// A two-ring dot: a filled circle in the colour under a smaller one in the colour lightened by
// 15, both on the same centre, in the square of the widget's shorter side.
class DrawnCircle : public QWidget
{
    Q_OBJECT

public:
    explicit DrawnCircle(QColor color, int side = 16, QWidget *parent = nullptr);

    QColor color() const { return m_color; }

    // The dot in the square of side `side` at `topLeft`.
    static void paint(QPainter &painter, QPointF topLeft, qreal side, const QColor &color);
    // The dot alone, for icons of list entries.
    static QPixmap pixmap(const QColor &color, int side, qreal dpr = 1.0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
