/*
 * Shows one web page in a widget, with a thin progress bar over its top edge and a dialog for the
 * permissions the page asks for. The constructor sets the engine's environment, then builds the
 * view and connects its signals, but loads nothing. The first show event starts the load, once the
 * address has passed its check.
 */
#include "shared/ui/app_webview.h"

#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/html_log.h"
#include "shared/ui/html_picture_loader.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <unistd.h>

// As root, "--a" becomes "--a --no-sandbox" and an empty value becomes the flag alone, since
// Chromium does not start as root with its sandbox on. Splitting at spaces compares whole flags,
// so a longer flag that merely contains this text does not count.
QByteArray AppWebview::chromiumFlags(QByteArray current, bool runsAsRoot)
{
    if (!runsAsRoot || current.split(' ').contains("--no-sandbox"))
        return current;
    return current.isEmpty() ? QByteArray("--no-sandbox") : current + " --no-sandbox";
}

void AppWebview::prepareWebEngine()
{
    // Once per process: the engine reads the variable when it starts, so later changes would have
    // no effect. This is why the constructor calls it before it creates the view.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QByteArray flags = chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0);
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

AppWebview::AppWebview(QString url, bool flag, QWidget *parent)
    : QWidget(parent)
    , m_url(QUrl(url.trimmed()))
    , m_flag(flag)
{
    prepareWebEngine();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    layout->addWidget(m_view);
    // Left out of the layout so that it lies over the page and does not shift it; resizeEvent()
    // therefore has to set its width.
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setFixedHeight(3);
    m_progress->hide();

    connect(m_view, &QWebEngineView::loadStarted, this, [this] { setLoading(true); });
    connect(m_view, &QWebEngineView::loadProgress, m_progress, &QProgressBar::setValue);
    // The success value is ignored: the bar goes away after a failed load too.
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool) { setLoading(false); });
    // Followed, not acted on.
    connect(m_view, &QWebEngineView::urlChanged, this, [](const QUrl &) {});
    connect(m_view->page(),
            &QWebEnginePage::featurePermissionRequested,
            this,
            &AppWebview::askPermission);
}

void AppWebview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again each time the widget is hidden and shown; without this the page would
    // reload and lose its state.
    if (m_started)
        return;
    m_started = true;
    // After the first frame, as the page's own controller would.
    MyClock::after(0, this, [this] {
        // A refused address leaves the view blank and is not tried again, as m_started is already
        // set. The log gets the scheme only, not the whole address.
        if (!HtmlPictureLoader::isAllowedAddress(m_url)) {
            UtilForApp::log(QStringLiteral("Web adresi reddedildi: ") + m_url.scheme(),
                            {.color = SimpleColors::red, .category = &lcHtml()});
            return;
        }
        m_view->load(m_url);
    });
}

void AppWebview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_progress->setGeometry(0, 0, width(), m_progress->height());
}

void AppWebview::setLoading(bool loading)
{
    m_loading = loading;
    m_progress->setVisible(loading);
    // The bar and the view are overlapping siblings, so it must be on top to be seen.
    if (loading)
        m_progress->raise();
}

void AppWebview::askPermission(const QUrl &origin, QWebEnginePage::Feature feature)
{
    const QString kind = QString::fromLatin1(
            QMetaEnum::fromType<QWebEnginePage::Feature>().valueToKey(feature));
    // A plain dialog: closed without a button it decides nothing.
    auto *dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("webviewPermission"));
    dialog->setWindowTitle(QStringLiteral("WebView permission requested"));
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QLabel(QStringLiteral("WebView has requested permission '") + kind
                                    + QStringLiteral("'"),
                            dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    auto *deny = new QPushButton(QStringLiteral("Deny"), dialog);
    auto *allow = new QPushButton(QStringLiteral("Allow"), dialog);
    buttons->addStretch();
    buttons->addWidget(deny);
    buttons->addWidget(allow);
    layout->addLayout(buttons);
    // The dialog does not block, so the page may be gone by the time of the answer; the pointer is
    // then null and the answer is dropped.
    QPointer<QWebEnginePage> page(m_view->page());
    const auto answer = [page, origin, feature, dialog](bool granted) {
        if (page)
            page->setFeaturePermission(origin,
                                       feature,
                                       granted ? QWebEnginePage::PermissionGrantedByUser
                                               : QWebEnginePage::PermissionDeniedByUser);
        // Closing also deletes the dialog, through the attribute set above.
        dialog->close();
    };
    // With the dialog as context, the connection ends when it is destroyed. The captures are
    // copies because this method has returned long before a click.
    connect(deny, &QPushButton::clicked, dialog, [answer] { answer(false); });
    connect(allow, &QPushButton::clicked, dialog, [answer] { answer(true); });
    dialog->open();
}
