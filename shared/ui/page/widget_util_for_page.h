#pragma once

#include <QList>
#include <QString>

class QScrollArea;
class QWidget;

class WidgetUtilForPage
{
public:
    // A plain screen: `appBar` over `listView` of the children, with a back arrow and the back
    // key whenever the navigator can pop it (SimpleScaffold).
    static QWidget *simpleScaffold(const QList<QWidget *> &children, const QString &title);
    // The title in the theme's primary colour, after `leading` when one is given.
    static QWidget *appBar(const QString &title, QWidget *leading = nullptr);
    // An empty container for no children; else the present ones in a column padded by 20.
    static QWidget *listView(const QList<QWidget *> &children);
    static QList<QWidget *> getAsWidgetList(const QList<QWidget *> &children);
    // One column of the children, aligned to the start, padded by 20.
    static QWidget *stdListView(const QList<QWidget *> &children);
    static QWidget *col2(QWidget *first, QWidget *second);
    // The body in a frameless, see-through area that scrolls only up and down ("pageScroll").
    static QScrollArea *verticalScroll(QWidget *body);
    // An empty box 5 % of the screen height high.
    static QWidget *space(const QWidget *context);
    static QWidget *verticalSpace();
    static double getScreenHeight(const QWidget *context);
};
