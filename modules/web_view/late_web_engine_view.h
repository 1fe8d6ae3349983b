#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

// The web view module's view: a QWebEngineView that passes its page's permission requests on
// with plain types, for a caller that knows the web engine only by name.
class LateWebEngineView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit LateWebEngineView(QWidget *parent);

public Q_SLOTS:
    void answerPermission(const QUrl &origin, int feature, bool granted);

Q_SIGNALS:
    void permissionRequested(const QUrl &origin, int feature, const QString &featureName);
};
