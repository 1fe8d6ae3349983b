#pragma once

#include <QColor>
#include <QWidget>

// A card with corners of radius 12, filled from `baseColor` down to it at 70 %, with three
// circles scaled by `size` and a fade along the top; `child` at the top left.
class CustomColoredContainer : public QWidget
{
    Q_OBJECT

public:
    CustomColoredContainer(double size,
                           QWidget *child,
                           QColor baseColor,
                           QWidget *parent = nullptr);

    QColor baseColor() const { return m_base; }
    QColor topRightCircle() const { return m_topRight; }
    QColor topLeftCircle() const { return m_topLeft; }
    double size() const { return m_size; }

protected:
    // The darker card lightens the top-right circle by 20 and fades the top from its colour.
    CustomColoredContainer(double size,
                           QWidget *child,
                           QColor baseColor,
                           int topRightLighten,
                           bool fadeFromBase,
                           QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    double m_size;
    QColor m_base;
    QColor m_topRight;
    QColor m_topLeft;
    bool m_fadeFromBase;
};

// The same card drawn for a size of 180, as the task cards use it.
class CustomColoredContainerDarker : public CustomColoredContainer
{
    Q_OBJECT

public:
    CustomColoredContainerDarker(QWidget *child, QColor color, QWidget *parent = nullptr);
};
