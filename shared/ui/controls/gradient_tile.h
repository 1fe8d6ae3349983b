#pragma once

#include <QColor>
#include <QWidget>

// A tile filled top to bottom from a colour to that colour lightened by 30, holding one element.
class GradientTile : public QWidget
{
    Q_OBJECT

public:
    GradientTile(QWidget *content, QColor color, double borderRadius, QWidget *parent = nullptr);

    QColor topColor() const { return m_top; }
    QColor bottomColor() const { return m_bottom; }
    double borderRadius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
    QColor m_bottom;
    double m_radius;
};
