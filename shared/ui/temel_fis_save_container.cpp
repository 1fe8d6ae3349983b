/*
 * Posts a document to the server after it is first shown and draws what the answer holds: HTML,
 * print buttons and widgets from option callbacks. The first showEvent() schedules
 * sendDataToServer(), which checks that a post is allowed and starts postToServer(). Print buttons
 * run postPrint(), which has its own result object, so printing leaves the save answer in place.
 * Neither coroutine builds widgets itself: the client fills m_kayitSonucu or m_yazdirmaSonucu, and
 * redraw() rebuilds the content from those two. After each co_await the code must first check that
 * the container still exists.
 */
#include "shared/ui/temel_fis_save_container.h"

#include "shared/api/my_api_client.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/html_log.h"
#include "shared/ui/message_container.h"
#include "shared/ui/my_html_render_widget.h"
#include "shared/ui/my_html_renderer.h"
#include "shared/ui/my_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns a reference to the static pointer so that setDefaultApiClient() can assign through it.
// The pointer owns nothing: the client must outlive the containers that fall back to it.
MyApiClient *&defaultClient()
{
    static MyApiClient *client = nullptr;
    return client;
}

constexpr qint64 kPostDelayMs = 500;

} // namespace

// The results are shared pointers because a request may still be running when the container is
// destroyed; the call options hold them too.
TemelFisSaveContainer::TemelFisSaveContainer(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_kayitSonucu(std::make_shared<MyApiResult>())
    , m_yazdirmaSonucu(std::make_shared<MyApiResult>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    redraw();
}

TemelFisSaveContainer::~TemelFisSaveContainer() = default;

void TemelFisSaveContainer::setDefaultApiClient(MyApiClient *client)
{
    defaultClient() = client;
}

MyApiClient *TemelFisSaveContainer::client() const
{
    return m_options.apiClient ? m_options.apiClient : defaultClient();
}

void TemelFisSaveContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes again after each hide and show, and without this flag each one would post
    // the document again.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_yazdirMiktar = new QLineEdit(this);
    m_yazdirMiktar->setObjectName(QStringLiteral("yazdirMiktar"));
    m_yazdirMiktar->setInputMethodHints(Qt::ImhDigitsOnly);
    m_yazdirMiktar->hide();
    // A container closed before this fires posts nothing (the timer goes with it).
    MyClock::after(kPostDelayMs, this, [this] { sendDataToServer(); });
}

// Under a navigator the container counts as open while the navigator holds it, even if it is not
// visible. Without one, visibility decides.
bool TemelFisSaveContainer::isClosed() const
{
    MyNavigator *navigator = MyNavigator::of(const_cast<TemelFisSaveContainer *>(this));
    if (navigator)
        return !navigator->holds(this);
    return !isVisible();
}

JsonMap TemelFisSaveContainer::formFields() const
{
    // The flow's fields first; the four fixed ones win over same-named extras.
    JsonMap form = m_options.extraData;
    for (const char *fixed : {"fis", "reference", "template", "dosave"})
        form.erase(fixed);
    form["fis"] = toJsonValue(m_options.fis.toJsonString());
    form["reference"] = m_options.fis.reference;
    form["template"] = "lupradin";
    form["dosave"] = m_options.dosave;
    return form;
}

// The order of choice is postPath, then fisTuruAdi, then the type taken from the document. With no
// postPath and a fisTuruAdi of "Abc" the path is FisKayit/Abc; a postPath that is set is returned
// without the prefix.
QString TemelFisSaveContainer::postPathForFis() const
{
    if (m_options.postPath)
        return *m_options.postPath;
    const QString type = m_options.fisTuruAdi.isEmpty() ? m_options.fis.getFisTuruAsString()
                                                        : m_options.fisTuruAdi;
    return QStringLiteral("FisKayit/") + type;
}

void TemelFisSaveContainer::sendDataToServer()
{
    if (isClosed())
        return;
    // Cancelling a save only marks the result; this flag stays set until the request returns, so a
    // reload pressed before then is logged and dropped instead of saving twice. Posts with dosave
    // off do not set the flag and may overlap.
    if (m_savePostRunning) {
        UtilForApp::log(QStringLiteral("Kayıt isteği sürüyor, yeniden gönderilmedi"),
                        {.color = SimpleColors::yellow, .category = &lcHtml()});
        return;
    }
    if (!client()) {
        UtilForApp::error(QStringLiteral("TemelFisSaveContainer: API istemcisi yok"));
        return;
    }
    postToServer();
}

QCoro::Task<> TemelFisSaveContainer::postToServer()
{
    QPointer<TemelFisSaveContainer> self(this);
    MyApiClient *api = client();
    const bool saving = m_options.dosave;
    if (saving)
        m_savePostRunning = true;
    MyApiCallOptions call;
    call.postData = formFields();
    call.targetResult = m_kayitSonucu;
    call.useCache = false;
    const std::shared_ptr<MyApiResult> target = m_kayitSonucu;
    // Marks the target loading with this request's identity before anything is sent.
    call.onStart = [self] {
        if (self)
            self->redraw();
    };
    const MyApiResult answer = co_await api->getApiResult(postPathForFis(), std::move(call));
    if (!self)
        co_return;
    // Reset before the returns below, or a cancelled save would leave the flag set and block
    // reloading for good.
    if (saving)
        m_savePostRunning = false;
    UtilForApp::log(QStringLiteral("sendDateToServer loaded ")
                            + (answer.succeeded() ? QStringLiteral("OK") : QStringLiteral("NOK")),
                    {.category = &lcHtml()});
    if (isClosed())
        co_return;
    // Only the newest post of this container fills the result; a cancelled one does not.
    if (answer.loadingState != QLatin1String("loaded")
        || m_kayitSonucu->loadingState != QLatin1String("loaded"))
        co_return;
    // If the answer came without an envelope, its content is replaced with the renderer's alert
    // text before drawing.
    if (!m_kayitSonucu->hasEnvelope) {
        m_kayitSonucu->clear();
        m_kayitSonucu->setValueAsString(MyHtmlRenderer::getAlertString());
    }
    redraw();
}

// Scheme, host and port must all match, with a default filled in for a missing port. An https URL
// without a port matches a base on port 443 but not one on 8443, and http does not match https on
// the same host. A URL with no host, such as a relative one, is refused.
bool TemelFisSaveContainer::isSameOrigin(const QUrl &url, const QUrl &apiBase)
{
    if (!url.isValid() || !apiBase.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == apiBase.scheme().toLower()
           && url.host().compare(apiBase.host(), Qt::CaseInsensitive) == 0
           && url.port(defaultPort) == apiBase.port(defaultPort);
}

// The url is taken by value because a reference could dangle once the coroutine suspends.
QCoro::Task<> TemelFisSaveContainer::postPrint(QString url)
{
    QPointer<TemelFisSaveContainer> self(this);
    MyApiClient *api = client();
    if (!api)
        co_return;
    MyApiCallOptions call;
    call.apiBaseUrl = MyUrl(url);
    // The field's parent tells whether it is on display: redraw() parks it under the container and
    // buildPrintPanel() moves it into the panel. A parked field sends an empty amount, even if it
    // still holds typed text.
    call.postData["miktar"] = toJsonValue(m_yazdirMiktar && m_yazdirMiktar->parentWidget() != this
                                                  ? m_yazdirMiktar->text()
                                                  : QString());
    call.targetResult = m_yazdirmaSonucu;
    // The session token never leaves the ERP server's own origin.
    call.sendToken = isSameOrigin(QUrl(url.trimmed()), QUrl(api->getBaseUrlAsString()));
    call.onStart = [self] {
        if (self)
            self->redraw();
    };
    co_await api->getApiResult(QString(), std::move(call));
    if (!self || isClosed())
        co_return;
    redraw();
}

QWidget *TemelFisSaveContainer::buildProgress(QWidget *parent,
                                              std::function<void()> onCancel,
                                              int size)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setAlignment(Qt::AlignHCenter);
    auto *progress = new QProgressBar(box);
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedSize(size, 8);
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    auto *cancel = new QPushButton(QStringLiteral("İptal"), box);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, std::move(onCancel));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    return box;
}

QWidget *TemelFisSaveContainer::buildReloadButton(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    auto *button = new QToolButton(row);
    button->setObjectName(QStringLiteral("reloadButton"));
    button->setIcon(button->style()->standardIcon(QStyle::SP_BrowserReload));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this] { sendDataToServer(); });
    layout->addStretch();
    layout->addWidget(button);
    layout->addStretch();
    return row;
}

// Rebuilds the content from the state of m_kayitSonucu: progress while loading, the reload button
// when empty or canceled, the answer when loaded. Any other state leaves the content empty.
void TemelFisSaveContainer::redraw()
{
    // This must come before the old content is dropped, which would delete the field along with
    // the print panel it sits in.
    if (m_yazdirMiktar)
        m_yazdirMiktar->setParent(this); // kept across redraws
    if (m_yazdirMiktar)
        m_yazdirMiktar->hide();
    if (m_content) {
        m_content->hide();
        layout()->removeWidget(m_content);
        // Deletion is deferred because redraw() also runs from clicks on buttons inside this
        // content, and deleting at once would destroy the sender during its own signal.
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    auto *list = new QVBoxLayout(m_content);
    list->setContentsMargins(0, 0, 0, 0);
    const QString &state = m_kayitSonucu->loadingState;
    if (state == QLatin1String("loading")) {
        list->addWidget(buildProgress(
                m_content,
                [this] {
                    m_kayitSonucu->setAsCanceled();
                    redraw();
                },
                100));
    } else if (state.isEmpty() || state == QLatin1String("canceled")) {
        list->addWidget(buildReloadButton(m_content));
    } else if (state == QLatin1String("loaded")) {
        QList<QWidget *> elements;
        addLoadedElements(list, elements);
    }
    layout()->addWidget(m_content);
    Q_EMIT redrawn();
}

// Widgets are collected in elements and enter the layout only in flush(), so list order is display
// order. Each hook gets the list as built so far: onKayitButtons after the back button,
// onKontrolButtons while it is empty, onKayitReference after the HTML.
void TemelFisSaveContainer::addLoadedElements(QVBoxLayout *list, QList<QWidget *> &elements)
{
    const MyApiResult &answer = *m_kayitSonucu;
    const bool ok = answer.succeeded();
    const qint64 savedReference = m_options.dosave ? answer.getAttributeAsInt("reference") : 0;
    const bool printPanel
            = m_options.forcePrintButtons || answer.getAttributeAsBool("show_btn_print", false);
    const QString html = answer.getValueAsMapKeyValue("html");
    const auto flush = [&] {
        for (QWidget *w : std::as_const(elements)) {
            if (!w)
                continue;
            // Reparenting ties each listed widget to this content, so the next redraw deletes it;
            // a hook must not use a kept pointer after that.
            w->setParent(m_content);
            list->addWidget(w);
        }
        elements.clear();
    };
    if (m_options.dosave) {
        auto *back = new QPushButton(QStringLiteral("Menüye Geri Dön"), m_content);
        back->setObjectName(QStringLiteral("menuyeGeriDon"));
        back->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        back->setMinimumHeight(48);
        back->setStyleSheet(
                QStringLiteral("QPushButton { background: #FF9800; color: white; font-size: 16px;"
                               " font-weight: bold; border-radius: 6px; padding: 8px; }"));
        connect(back, &QPushButton::clicked, this, [this] {
            if (MyNavigator *navigator = MyNavigator::of(this))
                navigator->pop();
        });
        elements.append(back);
        if (ok && m_options.onKayitButtons)
            m_options.onKayitButtons(this, savedReference, elements, answer);
        if (printPanel)
            elements.append(buildPrintPanel(m_content));
        elements.append(new MyHtmlRenderWidget({.html = html, .topSpace = 0}, m_content));
        // This hook also needs a positive reference: a successful save that reports 0 runs
        // onKayitButtons but not this one.
        if (ok && savedReference > 0 && m_options.onKayitReference)
            m_options.onKayitReference(this, savedReference, elements);
    } else {
        if (ok && m_options.onKontrolButtons)
            m_options.onKontrolButtons(this, elements, answer);
        if (printPanel)
            elements.append(buildPrintPanel(m_content));
        elements.append(new MyHtmlRenderWidget({.html = html, .topSpace = 0}, m_content));
    }
    flush();
}

QWidget *TemelFisSaveContainer::buildPrintPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("printPanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setAlignment(Qt::AlignLeft);
    const MyApiResult &answer = *m_kayitSonucu;
    if (answer.getAttributeAsBool("coklu_yazdirma", false) && m_yazdirMiktar) {
        layout->addWidget(new QLabel(QStringLiteral("Yazdırma Miktarı"), panel));
        // Having the panel as an ancestor instead of the container is what makes postPrint() read
        // the amount. setParent() hides a widget, so show() has to follow.
        m_yazdirMiktar->setParent(panel);
        m_yazdirMiktar->show();
        layout->addWidget(m_yazdirMiktar);
    }
    for (const JsonMap &element : answer.getAttributeAsList("yazdirma")) {
        auto *button = new QPushButton(UtilForMap::getAsString(element, "baslik"), panel);
        button->setObjectName(QStringLiteral("printButton"));
        button->setMinimumHeight(44);
        const bool hasUrl = UtilForMap::hasKey(element, "url");
        const QString url = UtilForMap::getAsString(element, "url");
        // Both values are captured by copy because element refers into a list that is gone after
        // the loop. An entry without a url still gets its button, but a click sends nothing.
        connect(button, &QPushButton::clicked, this, [this, hasUrl, url] {
            if (hasUrl)
                postPrint(url);
        });
        layout->addWidget(button, 0, Qt::AlignLeft);
    }
    if (!m_yazdirmaSonucu->getRawString().isEmpty()
        || m_yazdirmaSonucu->loadingState == QLatin1String("loading"))
        if (QWidget *status = buildPrintStatus(panel))
            layout->addWidget(status);
    return panel;
}

// Returns null when there is nothing to show, either because no print text has arrived or because
// the state is neither loading nor loaded, as after a cancel. The caller tests for that before
// adding it.
QWidget *TemelFisSaveContainer::buildPrintStatus(QWidget *parent)
{
    const MyApiResult &print = *m_yazdirmaSonucu;
    // Shown from the first print answer on.
    if (print.getRawString().isEmpty())
        return nullptr;
    if (print.loadingState == QLatin1String("loading"))
        return buildProgress(
                parent,
                [this] {
                    m_yazdirmaSonucu->setAsCanceled();
                    redraw();
                },
                50);
    if (print.loadingState != QLatin1String("loaded"))
        return nullptr;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("printStatus"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (print.succeeded())
        layout->addWidget(
                new MyHtmlRenderWidget({.html = print.getValueAsMapKeyValue("html")}, box));
    // Messages do not depend on success, so a successful print can show them below its HTML and a
    // failed one shows them alone.
    if (print.hasMessages()) {
        for (const MyMessage &message : print.httpResult->messages)
            layout->addWidget(new MessageContainer(message.type, message.text, nullptr, box));
        auto *close = new QPushButton(QStringLiteral("Kapat"), box);
        close->setObjectName(QStringLiteral("closeMessages"));
        connect(close, &QPushButton::clicked, this, [this] {
            // Only the print result is cleared, so redraw() brings back the save answer with its
            // print buttons.
            m_yazdirmaSonucu->clear();
            redraw();
        });
        layout->addWidget(close, 0, Qt::AlignLeft);
    }
    return box;
}
