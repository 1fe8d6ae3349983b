#pragma once

#include "shared/application/my_app_theme.h"

#include <QProxyStyle>

// The application's style: the platform's, with check boxes, progress bars and the focused
// input frame drawn in the theme's colours.
class MyAppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MyAppStyle(QStyle *base = nullptr);

    // Installs the style on the application once, then keeps it in step with the theme.
    static void applyTheme(const MyAppTheme &theme);

    void drawPrimitive(PrimitiveElement element,
                       const QStyleOption *option,
                       QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element,
                     const QStyleOption *option,
                     QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    void drawCheckedBox(const QStyleOption *option, QPainter *painter) const;
    MyAppTheme m_theme;
};
