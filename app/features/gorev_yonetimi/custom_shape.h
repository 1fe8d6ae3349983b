#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// The tail of a badge or a chat bubble: the filled triangle from an origin through (-5, 0),
// (0, 10) and (5, 0), 10 wide and 10 high, hanging under the origin. The widget shows the half
// that stands out beside a bubble's edge, with the origin at its top left (its top right when
// mirrored); the other half lies over the bubble in the same colour.
class CustomShape : public QWidget
{
    Q_OBJECT

public:
    explicit CustomShape(QColor color, bool mirrored = false, QWidget *parent = nullptr);

    QColor color() const { return m_color; }

    // The whole triangle with its origin at `origin`.
    static void paint(QPainter &painter, QPointF origin, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    bool m_mirrored;
};
