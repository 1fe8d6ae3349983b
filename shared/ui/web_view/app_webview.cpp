#include "shared/ui/web_view/app_webview.h"

#include "shared/base/late_module.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/html/html_log.h"
#include "shared/ui/html/html_picture_loader.h"
#include "shared/ui/web_view/late_web_view_entry.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <unistd.h>

// Qt's own setter of the context that Qt::AA_ShareOpenGLContexts makes at start (exported by
// Qt Gui, declared in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

QByteArray AppWebview::chromiumFlags(QByteArray current, bool runsAsRoot)
{
    if (!runsAsRoot || current.split(' ').contains("--no-sandbox"))
        return current;
    return current.isEmpty() ? QByteArray("--no-sandbox") : current + " --no-sandbox";
}

void AppWebview::prepareWebEngine()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // What Qt::AA_ShareOpenGLContexts makes at the application's start, made before the web
    // engine's library is loaded: the context that its GL contexts share, set before any
    // context that must share with it (a window composes with GL only once a web view is in
    // it). Qt WebEngine checks for it when it starts.
    if (!QOpenGLContext::globalShareContext()) {
        // Kept to the end of the process, as Qt keeps its own: deleting it after the platform
        // integration has gone would touch a closed display.
        auto *context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        context->create();
        qt_gl_set_global_share_context(context);
    }
    const QByteArray flags = chromiumFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0);
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

AppWebview::AppWebview(QString url, bool flag, QWidget *parent)
    : AppWebview(std::move(url), flag, parent, LateModule::webView())
{}

AppWebview::AppWebview(QString url, bool flag, QWidget *parent, LateModule &module)
    : QWidget(parent)
    , m_url(QUrl(url.trimmed()))
    , m_flag(flag)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setFixedHeight(3);
    m_progress->hide();

    prepareWebEngine();
    const auto create = reinterpret_cast<LateWebViewCreate>(module.resolve(kLateWebViewCreate));
    if (!create) {
        UtilForApp::log(QStringLiteral("Web görünümü bileşeni yüklenemedi: ")
                                + module.errorString(),
                        {.color = SimpleColors::red, .category = &lcHtml()});
        m_failure = new QLabel(QStringLiteral("Web sayfası gösterilemiyor: web görünümü "
                                              "bileşeni yüklenemedi."),
                               this);
        m_failure->setObjectName(QStringLiteral("webviewFailure"));
        m_failure->setWordWrap(true);
        m_failure->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_failure);
        return;
    }
    m_view = create(this);
    layout->addWidget(m_view);
    // The view's own signals, by name: this library does not link the web engine.
    connect(m_view, SIGNAL(loadStarted()), this, SLOT(onLoadStarted()));
    connect(m_view, SIGNAL(loadProgress(int)), m_progress, SLOT(setValue(int)));
    connect(m_view, SIGNAL(loadFinished(bool)), this, SLOT(onLoadFinished(bool)));
    connect(m_view,
            SIGNAL(permissionRequested(QUrl, int, QString)),
            this,
            SLOT(askPermission(QUrl, int, QString)));
}

void AppWebview::onLoadStarted()
{
    setLoading(true);
}

void AppWebview::onLoadFinished(bool)
{
    setLoading(false);
}

void AppWebview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame, as the page's own controller would.
    MyClock::after(0, this, [this] {
        if (!HtmlPictureLoader::isAllowedAddress(m_url)) {
            UtilForApp::log(QStringLiteral("Web adresi reddedildi: ") + m_url.scheme(),
                            {.color = SimpleColors::red, .category = &lcHtml()});
            return;
        }
        if (m_view)
            m_view->setProperty("url", m_url);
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
    if (loading)
        m_progress->raise();
}

void AppWebview::askPermission(const QUrl &origin, int feature, const QString &featureName)
{
    // A plain dialog: closed without a button it decides nothing.
    auto *dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("webviewPermission"));
    dialog->setWindowTitle(QStringLiteral("WebView permission requested"));
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QLabel(QStringLiteral("WebView has requested permission '") + featureName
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
    QPointer<QWidget> view(m_view);
    const auto answer = [view, origin, feature, dialog](bool granted) {
        if (view)
            QMetaObject::invokeMethod(view,
                                      "answerPermission",
                                      Q_ARG(QUrl, origin),
                                      Q_ARG(int, feature),
                                      Q_ARG(bool, granted));
        dialog->close();
    };
    connect(deny, &QPushButton::clicked, dialog, [answer] { answer(false); });
    connect(allow, &QPushButton::clicked, dialog, [answer] { answer(true); });
    dialog->open();
}
