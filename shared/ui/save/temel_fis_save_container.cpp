/*
 * Posts a document to the server and rebuilds a single content widget from the state of the
 * answer. The first show starts a timer that leads through sendDataToServer() to postToServer();
 * the client writes into m_kayitSonucu, and redraw() turns its loading state into a progress, a
 * reload button or the answer's elements. For a save, that result and the save's status live in a
 * DocumentSaveState under m_saveKey, so several containers can follow one post and are redrawn by
 * its changed signal. Printing is a second request with its own result, m_yazdirmaSonucu, drawn
 * inside the loaded answer.
 */
#include "shared/ui/save/temel_fis_save_container.h"

#include "shared/api/my_api_client.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/message_container.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/html/html_log.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/page/my_navigator.h"

#include <QColor>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Returns a reference to the pointer itself, so that setDefaultApiClient() can assign through it.
// It starts as null, which client() takes as not given, and nothing here deletes what it points
// to.
MyApiClient *&defaultClient()
{
    static MyApiClient *client = nullptr;
    return client;
}

constexpr qint64 kPostDelayMs = 500;

bool isLoaded(const MyApiResult &result)
{
    return result.loadingState == QLatin1String("loaded");
}

} // namespace

TemelFisSaveContainer::TemelFisSaveContainer(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_kayitSonucu(std::make_shared<MyApiResult>())
    , m_yazdirmaSonucu(std::make_shared<MyApiResult>())
{
    if (m_options.dosave) {
        // A save's answer is the flow's: every container of that save shows the same one.
        if (!m_options.saveState)
            m_options.saveState = std::make_shared<DocumentSaveState>();
        DocumentSaveState &saves = *m_options.saveState;
        // The key comes first, because the count, the result and the status below are all looked
        // up by it.
        m_saveKey = saveKey();
        // A snapshot that maySave() compares with the current count, to notice a post of this save
        // made since.
        m_postsAtStart = saves.postCount(m_saveKey);
        // Replaces the fresh result of the initializer list with the shared one, so an answer that
        // came for an earlier container can be drawn at once.
        m_kayitSonucu = saves.result(m_saveKey);
        // A new try after a refused or lost answer starts afresh.
        const DocumentSaveState::Status status = saves.status(m_saveKey);
        if (isLoaded(*m_kayitSonucu)
            && (status == DocumentSaveState::Status::notSaved
                || status == DocumentSaveState::Status::unknown))
            m_kayitSonucu->setAsReset();
        // One state can carry the saves of several documents, hence the test of the key. With this
        // as context the connection ends together with the container.
        connect(&saves, &DocumentSaveState::changed, this, [this](const QString &key) {
            if (key == m_saveKey && !isClosed())
                redraw();
        });
    }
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

// The application object is asked for only when both the option and the handed-over default are
// null, so a container with a client of its own doesn't touch it.
MyApiClient *TemelFisSaveContainer::client() const
{
    if (m_options.apiClient)
        return m_options.apiClient;
    return defaultClient() ? defaultClient() : &KavrentoApplication::getApp().apiClient;
}

// Qt sends a show event each time the widget becomes visible again, so the flag keeps a later show
// from posting the document once more or wiping the typed quantity.
void TemelFisSaveContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_yazdirMiktarText.clear(); // the quantity's controller: made now, kept across redraws
    // A container closed before this fires posts nothing (the timer goes with it).
    MyClock::after(kPostDelayMs, this, [this] { sendDataToServer(); });
}

// Inside a navigator, being hidden is not being closed: only holds() counts. Without a navigator
// visibility decides, so such a container also counts as closed before its first show.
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
    // With dosave set in the options and extra data of {"hedef_belge": 7, "dosave": false}, the
    // form keeps hedef_belge 7 and sends dosave as true.
    for (const char *fixed : {"fis", "reference", "template", "dosave"})
        form.erase(fixed);
    form["fis"] = toJsonValue(m_options.fis.toJsonString());
    form["reference"] = m_options.fis.reference;
    form["template"] = "lupradin";
    form["dosave"] = m_options.dosave;
    return form;
}

// Tests whether postPath is set, not whether it has text, so an empty path that was given is used
// as it is. Otherwise a fisTuruAdi of "Abc" gives "FisKayit/Abc". The path is also part of the
// save key.
QString TemelFisSaveContainer::postPathForFis() const
{
    if (m_options.postPath)
        return *m_options.postPath;
    const QString type = m_options.fisTuruAdi.isEmpty() ? m_options.fis.getFisTuruAsString()
                                                        : m_options.fisTuruAdi;
    return QStringLiteral("FisKayit/") + type;
}

// Call it for a save only: saveState is dereferenced without a test, and the constructor fills it
// in only when dosave is set.
bool TemelFisSaveContainer::maySave() const
{
    const DocumentSaveState &saves = *m_options.saveState;
    switch (saves.status(m_saveKey)) {
    case DocumentSaveState::Status::saving:
    case DocumentSaveState::Status::saved:
        return false;
    default:
        // Built when the count was 1, a container that now reads 2 gets false, even after a
        // refused answer. A container built afterwards starts from 2 and may post.
        return saves.postCount(m_saveKey) == m_postsAtStart;
    }
}

// The timer and the reload button both end here, so both pass the same gates. A check has no gate
// against repeats: each call posts it again.
void TemelFisSaveContainer::sendDataToServer()
{
    if (isClosed())
        return;
    if (m_options.dosave && !maySave()) {
        UtilForApp::log(QStringLiteral("Belge kaydı zaten gönderildi, yeniden gönderilmedi"),
                        {.color = SimpleColors::yellow, .category = &lcHtml()});
        // Watching a running save again after a cancel: its answer fills the result anyway.
        if (m_options.saveState->status(m_saveKey) == DocumentSaveState::Status::saving)
            m_kayitSonucu->setAsLoading();
        // Nothing was posted, but the shared result may have changed since the last drawing, so
        // the panel is brought up to date.
        redraw();
        return;
    }
    if (!client()) {
        UtilForApp::error(QStringLiteral("TemelFisSaveContainer: API istemcisi yok"));
        return;
    }
    AppErrorHandler::detach(postToServer(), QStringLiteral("TemelFisSaveContainer"));
}

// With a guid the key stays the same when the document is edited; without one it holds a SHA-1 of
// the JSON text, so a changed document counts as another save. Path "FisKayit/A", guid "g1" and
// target 7 give "FisKayit/A|g1|7".
QString TemelFisSaveContainer::saveKey() const
{
    const QString document = m_options.fis.guid.isEmpty() ? QString::fromLatin1(
                                     QCryptographicHash::hash(m_options.fis.toJsonString().toUtf8(),
                                                              QCryptographicHash::Sha1)
                                             .toHex())
                                                          : m_options.fis.guid;
    return postPathForFis() + QLatin1Char('|') + document + QLatin1Char('|')
           + UtilForMap::getAsString(m_options.extraData, "hedef_belge");
}

// The container can be destroyed while the coroutine waits for the answer. What a save still needs
// afterwards is therefore copied into locals before the wait, and members are touched again only
// after self has been tested.
QCoro::Task<> TemelFisSaveContainer::postToServer()
{
    QPointer<TemelFisSaveContainer> self(this);
    MyApiClient *api = client();
    const bool dosave = m_options.dosave;
    // Held by value: the answer of a save is the flow's, even when this container has gone.
    const std::shared_ptr<DocumentSaveState> saves = m_options.saveState;
    const QString key = m_saveKey;
    MyApiCallOptions call;
    call.postData = formFields();
    // The client fills the very object that redraw() reads, so an answer needs no copying on the
    // normal path.
    call.targetResult = m_kayitSonucu;
    call.useCache = false;
    call.sendOnce = dosave;
    const std::shared_ptr<MyApiResult> target = m_kayitSonucu;
    // Marks the target loading with this request's identity before anything is sent.
    call.onStart = [self] {
        if (self)
            self->redraw();
    };
    const QString path = postPathForFis();
    // Registered before the request goes out, so that another container of the same save already
    // meets it in maySave().
    if (dosave)
        saves->begin(key);
    const MyApiOutcome outcome = co_await api->callApi(path, std::move(call));
    if (dosave) {
        const DocumentSaveState::Status status = DocumentSaveState::statusOf(outcome);
        // A save's outcome is shown even when the wait for it was cancelled.
        if (!isLoaded(*target)) {
            target->setAsLoaded();
            target->copyValuesOf(outcome.result);
        }
        // Without an envelope the answer is replaced by an alert: the special text when the
        // outcome of the save is unknown, the general one otherwise.
        if (!target->hasEnvelope) {
            target->clear();
            target->setValueAsString(
                    status == DocumentSaveState::Status::unknown
                            ? MyHtmlRenderer::alertString(QStringLiteral("error"),
                                                          DocumentSaveState::unknownOutcomeText)
                            : MyHtmlRenderer::getAlertString());
        }
        // Must come after the target is complete, since the containers draw from that target as
        // soon as they hear of the change.
        saves->finish(key, status); // redraws every container of this save
    }
    if (!self)
        co_return;
    UtilForApp::log(
            QStringLiteral("sendDateToServer loaded ")
                    + (outcome.result.succeeded() ? QStringLiteral("OK") : QStringLiteral("NOK")),
            {.category = &lcHtml()});
    // A save has already been redrawn through finish(); what follows serves a check alone.
    if (dosave || isClosed())
        co_return;
    // Only the newest post of this container fills the result; a cancelled one does not.
    if (!isLoaded(outcome.result) || !isLoaded(*m_kayitSonucu))
        co_return;
    if (!m_kayitSonucu->hasEnvelope) {
        m_kayitSonucu->clear();
        m_kayitSonucu->setValueAsString(MyHtmlRenderer::getAlertString());
    }
    redraw();
}

// Works on m_yazdirmaSonucu only, so the document's answer stays on screen while a print runs,
// fails or is cancelled.
QCoro::Task<> TemelFisSaveContainer::postPrint(QString url)
{
    QPointer<TemelFisSaveContainer> self(this);
    MyApiClient *api = client();
    if (!api)
        co_return;
    MyApiCallOptions call;
    // The whole address goes in as the base, which is why getApiResult() below gets an empty path.
    call.apiBaseUrl = MyUrl(url);
    // The quantity is sent only while its field is drawn. If "3" was typed and a newer answer no
    // longer offers the field, miktar goes out empty instead of as 3.
    call.postData["miktar"] = toJsonValue(m_miktarShown ? m_yazdirMiktarText : QString());
    call.targetResult = m_yazdirmaSonucu;
    // The client sends the session token only when the address lies on the server's origin.
    call.onStart = [self] {
        if (self)
            self->redraw();
    };
    const MyApiResult answer = co_await api->getApiResult(QString(), std::move(call));
    if (!self || isClosed())
        co_return;
    // A print that failed says so, also when no answer came that the panel could show.
    if (answer.loadingState == QLatin1String("loaded") && !answer.succeeded())
        WidgetUtilForSnackBar::showFailure(this, answer, QString::fromUtf8("Yazdırılamadı."));
    redraw();
}

// The button helper gets the container as its context; the widget then moves into the given
// parent, so it goes away when a redraw deletes the old content.
QWidget *TemelFisSaveContainer::buildProgress(QWidget *parent,
                                              std::function<void()> onCancel,
                                              int size)
{
    QWidget *progress = WidgetUtilForButtons::loading(this, std::move(onCancel), size);
    progress->setParent(parent);
    return progress;
}

QWidget *TemelFisSaveContainer::buildReloadButton(QWidget *parent)
{
    QWidget *row = WidgetUtilForButtons::reloadButton([self = QPointer(this)] {
        if (self)
            self->sendDataToServer();
    });
    row->setParent(parent);
    return row;
}

void TemelFisSaveContainer::redraw()
{
    // The call may come from a button inside the old content, such as cancel or close, and
    // deleting that button during its own click would crash. So the old content is hidden and
    // taken out of the layout now, and deleted once control is back in the event loop.
    if (m_content) {
        m_content->hide();
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    auto *list = new QVBoxLayout(m_content);
    list->setContentsMargins(0, 0, 0, 0);
    const QString &state = m_kayitSonucu->loadingState;
    // An empty state means nothing was posted yet, so before the first post the reload button
    // shows. A state other than the ones tested here leaves the content empty.
    if (state == QLatin1String("loading")) {
        list->addWidget(buildProgress(
                m_content,
                [this] {
                    // For a save this ends the watching only: postToServer() still records the
                    // outcome and puts the answer into the result when it arrives.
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
    if (isVisible())
        m_content->show(); // now, not on the next turn of the event loop
    Q_EMIT redrawn();
}

// Widgets are first gathered in a list, which the flow's callbacks receive by reference and can
// therefore reorder or extend, and are put into the layout at the end.
void TemelFisSaveContainer::addLoadedElements(QVBoxLayout *list, QList<QWidget *> &elements)
{
    const MyApiResult &answer = *m_kayitSonucu;
    const bool ok = answer.succeeded();
    // A check has no saved reference, so it stays 0 there.
    const qint64 savedReference = m_options.dosave ? answer.getAttributeAsInt("reference") : 0;
    const bool printPanel
            = m_options.forcePrintButtons || answer.getAttributeAsBool("show_btn_print", false);
    const QString html = answer.getValueAsMapKeyValue("html");
    const auto flush = [&] {
        for (QWidget *w : std::as_const(elements)) {
            if (!w)
                continue;
            // From here the content owns the widget and takes it along at the next redraw. The
            // callbacks must therefore create new widgets at each call and not hand over kept
            // ones.
            w->setParent(m_content);
            list->addWidget(w);
        }
        elements.clear();
    };
    if (m_options.dosave) {
        QWidget *back = WidgetUtilForButtons::button(this,
                                                     QStringLiteral("Menüye Geri Dön"),
                                                     [self = QPointer(this)] {
                                                         if (!self)
                                                             return;
                                                         if (MyNavigator *navigator
                                                             = MyNavigator::of(self))
                                                             navigator->pop();
                                                     },
                                                     {.icon = QStringLiteral("close"),
                                                      .primaryColor = QColor(0xFF, 0x98, 0x00),
                                                      .buttonTemplate = ButtonTemplates::big});
        elements.append(back);
        if (ok && m_options.onKayitButtons)
            m_options.onKayitButtons(this, savedReference, elements, answer);
        if (printPanel)
            elements.append(buildPrintPanel(m_content));
        elements.append(new MyHtmlRenderWidget({.html = html, .topSpace = 0}, m_content));
        // Runs after the HTML was added, so what it appends lands below it. A successful save
        // whose reference is 0 has called onKayitButtons but doesn't get here.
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
    // Remembered for postPrint(). When a finished save is opened again, the constructor draws its
    // answer before the first show, so without the field; the delayed sendDataToServer() then
    // posts nothing but redraws, and the field appears.
    m_miktarShown = answer.getAttributeAsBool("coklu_yazdirma", false) && m_shownOnce;
    if (m_miktarShown) {
        // The field starts from the stored text and writes each edit back, because any redraw,
        // including the one at the start of a print, replaces the field.
        QWidget *field = WidgetUtilForText::textField(m_yazdirMiktarText,
                                                      [self = QPointer(this)](const QString &text) {
                                                          if (self)
                                                              self->m_yazdirMiktarText = text;
                                                      },
                                                      {.keyboardType = KeyboardType::number});
        field->setObjectName(QStringLiteral("yazdirMiktar"));
        field->setParent(panel);
        layout->addWidget(new QLabel(QStringLiteral("Yazdırma Miktarı"), panel));
        layout->addWidget(field);
    }
    // An entry without a url still gets its button, but a tap on it posts nothing. Key and address
    // are captured by value, since the answer may have been replaced by the time of the tap.
    for (const JsonMap &element : answer.getAttributeAsList("yazdirma")) {
        const bool hasUrl = UtilForMap::hasKey(element, "url");
        const QString url = UtilForMap::getAsString(element, "url");
        QWidget *button = WidgetUtilForButtons::button(this,
                                                       UtilForMap::getAsString(element, "baslik"),
                                                       [self = QPointer(this), hasUrl, url] {
                                                           if (self && hasUrl)
                                                               self->postPrint(url);
                                                       },
                                                       {.buttonTemplate = ButtonTemplates::big});
        button->setParent(panel);
        layout->addWidget(button);
    }
    // This only decides whether to ask: buildPrintStatus() can still return null, as it does for a
    // running print while the raw text is empty.
    if (!m_yazdirmaSonucu->getRawString().isEmpty()
        || m_yazdirmaSonucu->loadingState == QLatin1String("loading"))
        if (QWidget *status = buildPrintStatus(panel))
            layout->addWidget(status);
    return panel;
}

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
    // A cancelled print ends here and leaves no trace in the panel.
    if (print.loadingState != QLatin1String("loaded"))
        return nullptr;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("printStatus"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The HTML appears only after a success, while the messages below are built for a failure as
    // well.
    if (print.succeeded())
        layout->addWidget(
                new MyHtmlRenderWidget({.html = print.getValueAsMapKeyValue("html")}, box));
    QWidget *messages = WidgetUtilForAlert::functionResultWithClose(
            print.httpResult.get(), [self = QPointer(this)] {
                if (!self)
                    return;
                // The stored answer is cleared, not just the box hidden, because the next redraw
                // would build the box again from it.
                self->m_yazdirmaSonucu->clear();
                self->redraw();
            });
    messages->setParent(box);
    layout->addWidget(messages);
    return box;
}
