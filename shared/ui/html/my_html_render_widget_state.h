#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class MyHtmlRenderWidget;

// What a server-HTML view shows and when it last loaded; lives as long as its view.
class MyHtmlRenderWidgetState : public QObject
{
    Q_OBJECT

public:
    explicit MyHtmlRenderWidgetState(MyHtmlRenderWidget *widget);

    MyHtmlRenderWidget *widget() const { return m_widget; }

    // Loads through the view's load function; nothing without one. Not serialised: the load
    // that completes last sets the content, and every completed load is counted.
    QCoro::Task<> loadContentFromWidgetLoadFunction();
    // Reloads unless `contentKey` was loaded less than `minimumAgeSeconds` ago; `done` runs
    // after a reload.
    QCoro::Task<> refresh(QString contentKey, std::function<void()> done, int minimumAgeSeconds);

    QString content;
    // Milliseconds since the epoch (clock seam).
    qint64 lastLoadTime = 0;
    int loadCount = 0;

private:
    // false when the load function failed.
    QCoro::Task<bool> load();

    QPointer<MyHtmlRenderWidget> m_widget;
};
