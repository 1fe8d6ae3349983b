#pragma once

#include <QPointer>
#include <QWidget>

class KavrentoApplication;
class MyNavigator;
class MyNavigatorObserver;

// The element above every screen: it holds the root navigator and rebuilds itself (theme,
// palette, style sheet, scanner activation) for every state the application's root state
// holder publishes. The navigator and its pages survive every rebuild.
class ApplicationRoot : public QWidget
{
    Q_OBJECT

public:
    explicit ApplicationRoot(KavrentoApplication *app, QWidget *parent = nullptr);
    ~ApplicationRoot() override;

    MyNavigator *navigator() const { return m_navigator; }
    int buildCount() const { return m_builds; }
    void build();

private:
    KavrentoApplication *m_app;
    MyNavigator *m_navigator;
    MyNavigatorObserver *m_observer;
    int m_builds = 0;
};
