#pragma once

#include <QUrl>
#include <QWidget>

class LateModule;
class QLabel;
class QProgressBar;

// A web page embedded in a screen, with a thin progress bar over its top while it loads and a
// dialog for the permissions the page asks for. Only http(s) addresses are loaded. The web
// engine itself comes from its late-loaded module with the first web view; when that module
// cannot be loaded, the widget says so in its place.
class AppWebview : public QWidget
{
    Q_OBJECT

public:
    explicit AppWebview(QString url, bool flag = false, QWidget *parent = nullptr);
    // The same with the web engine taken from the given module.
    AppWebview(QString url, bool flag, QWidget *parent, LateModule &module);

    // Call before the first web view is made: Chromium's sandbox cannot start as root, so only
    // then is it switched off.
    static void prepareWebEngine();
    static QByteArray chromiumFlags(QByteArray current, bool runsAsRoot);

    // The module's QWebEngineView; nullptr when the module could not be loaded.
    QWidget *view() const { return m_view; }
    QProgressBar *progressBar() const { return m_progress; }
    // The message shown instead of the page when the web engine could not be loaded.
    QLabel *failureLabel() const { return m_failure; }
    const QUrl &url() const { return m_url; }
    bool isLoading() const { return m_loading; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void askPermission(const QUrl &origin, int feature, const QString &featureName);

private:
    void setLoading(bool loading);

    QUrl m_url;
    bool m_flag = false;
    bool m_started = false;
    bool m_loading = false;
    QWidget *m_view = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_failure = nullptr;
};
