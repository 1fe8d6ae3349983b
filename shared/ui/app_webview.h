#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

class QProgressBar;
class QWebEngineView;

// A web page embedded in a screen, with a thin progress bar over its top while it loads and a
// dialog for the permissions the page asks for. Only http(s) addresses are loaded.
class AppWebview : public QWidget
{
    Q_OBJECT

public:
    explicit AppWebview(QString url, bool flag = false, QWidget *parent = nullptr);

    // Call before the first web view is made: Chromium's sandbox cannot start as root, so only
    // then is it switched off.
    static void prepareWebEngine();
    static QByteArray chromiumFlags(QByteArray current, bool runsAsRoot);

    QWebEngineView *view() const { return m_view; }
    QProgressBar *progressBar() const { return m_progress; }
    const QUrl &url() const { return m_url; }
    bool isLoading() const { return m_loading; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void askPermission(const QUrl &origin, QWebEnginePage::Feature feature);
    void setLoading(bool loading);

    QUrl m_url;
    bool m_flag = false;
    bool m_started = false;
    bool m_loading = false;
    QWebEngineView *m_view = nullptr;
    QProgressBar *m_progress = nullptr;
};
