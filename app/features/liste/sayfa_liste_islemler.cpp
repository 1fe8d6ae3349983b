/*
 * Shows one record by way of a single request that the first showEvent queues. The load coroutine
 * puts the answer in m_state and asks the flow to refresh the screen; the two build methods only
 * read what is there and never ask the server. The loading state inside the shared MyApiResult
 * steers everything: it picks what the content shows, and through it cancel() tells a waiting load
 * to drop its answer. The coroutine can outlive the page, so it reaches the page through a
 * QPointer that it tests again after waiting.
 */
#include "app/features/liste/sayfa_liste_islemler.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/liste/islem_buttons.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_message.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *bigCentred(QWidget *context, const QString &text, const QString &name)
{
    QWidget *label
            = WidgetUtilForText::text(context, text, {.textTemplate = TextTemplate::bigTextError});
    label->setObjectName(name);
    // The text helper hands back a plain QWidget, so centring and wrapping are applied only if it
    // really is a QLabel; any other widget is returned with just its object name set.
    if (auto *l = qobject_cast<QLabel *>(label)) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    return label;
}

} // namespace

SayfaListeIslemler::SayfaListeIslemler(CubitForLojistikFisiEdit *holder,
                                       QString listKey,
                                       qint64 reference,
                                       QString title,
                                       QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
    , m_listKey(std::move(listKey))
    , m_reference(reference)
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("sayfaListeIslemler"));
    // Created here so that the pointer is never null: cancel() and buildForPageContent()
    // dereference it without a test. Being marked as loading already, a build that happens before
    // the request starts shows the progress indicator and not the failure text.
    m_state.apiResult = std::make_shared<MyApiResult>();
    m_state.apiResult->setAsLoading();
}

void SayfaListeIslemler::showEvent(QShowEvent *event)
{
    PageForStdLojistikFisEdit::showEvent(event);
    // Qt sends a show event each time the page becomes visible again; the flag keeps that from
    // sending a second request and replacing the buttons the user is working with.
    if (m_started)
        return;
    m_started = true;
    // After the first frame: the root screen is still putting this page up.
    QPointer<SayfaListeIslemler> self(this);
    QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    AppErrorHandler::detach(load(self), QStringLiteral("record operations"));
            },
            Qt::QueuedConnection);
}

// Static, with the page passed as a QPointer, because the page may be deleted while the request is
// under way; no member may be touched after the co_await before self is tested.
QCoro::Task<> SayfaListeIslemler::load(QPointer<SayfaListeIslemler> self)
{
    if (!self)
        co_return;
    // Remembers which result object this request belongs to. Holding the shared pointer also keeps
    // its loading state readable after the wait, whatever the page has put in its place.
    const std::shared_ptr<MyApiResult> asked = self->m_state.apiResult;
    QString path
            = QStringLiteral("KayitListesi/") + self->m_listKey + QStringLiteral("/IslemListesi");
    JsonMap form;
    form["reference"] = self->m_reference;
    QCoro::Task<MyApiResult> request
            = KavrentoApplication::getDefApiResult(std::move(path), std::move(form));
    // The progress indicator shows without waiting for the answer.
    if (self->m_flow)
        self->m_flow->refreshScreen();
    MyApiResult answer = co_await std::move(request);
    // The answer is dropped in three cases: the page is gone, its state already points to another
    // result, or cancel() marked this very object as canceled. In the last case the pointers are
    // still equal, so the state has to be compared as well.
    if (!self || self->m_state.apiResult != asked
        || asked->loadingState == QLatin1String("canceled"))
        co_return;
    // The answer goes into a new object and the page's pointer is swapped, so the object that was
    // waited on is no longer the current one and a later cancel() finds nothing loading.
    auto next = std::make_shared<MyApiResult>(answer);
    next->setAsLoaded();
    self->m_state.apiResult = next;
    // Button states are made once per answer, here and not while drawing, so a redraw finds the
    // same objects again. httpResult is read only after succeeded(); a failed answer leaves no
    // buttons.
    self->m_state.buttons = next->succeeded() ? IslemButtons::statesFor(next->httpResult->listData)
                                              : std::vector<std::shared_ptr<IslemButtonState>>();
    // The voucher number is stored before the refresh, so that whatever the refresh builds can
    // already read it.
    if (self->m_flow) {
        self->m_flow->fis().voucherNo = next->getAttributeAsString("fisno");
        self->m_flow->refreshScreen();
    }
}

void SayfaListeIslemler::cancel()
{
    // Only a running request can be canceled; an answer already shown, or an earlier cancel, stays
    // as it is.
    if (m_state.apiResult->loadingState != QLatin1String("loading"))
        return;
    // Changes the object that load() also holds, which is how the coroutine learns of it. The
    // request itself is not stopped, only its answer is ignored.
    m_state.apiResult->setAsCanceled();
    if (m_flow)
        m_flow->refreshScreen();
}

QWidget *SayfaListeIslemler::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The language-neutral rule: "Sipariş Toplama" reads "SIPARIŞ TOPLAMA".
    QWidget *title = WidgetUtilForText::text(
            context, m_title.toUpper(), {.textTemplate = TextTemplate::topTitle});
    title->setObjectName(QStringLiteral("pageTitleLine"));
    column->addWidget(title);
    // The second line is built even without a holder, then with empty text, so the title keeps its
    // two labels.
    QWidget *number = WidgetUtilForText::text(context,
                                              holder ? holder->getFisNo() : QString(),
                                              {.textTemplate = TextTemplate::topTitle});
    number->setObjectName(QStringLiteral("pageTitleLine"));
    column->addWidget(number);
    return box;
}

// Builds the content anew from m_state on each call. The state picks one branch, and the count of
// widgets added decides at the end whether the failure text is needed.
QWidget *SayfaListeIslemler::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    const MyApiResult &result = *m_state.apiResult;
    int added = 0;
    if (result.loadingState == QLatin1String("canceled")) {
        column->addSpacing(120);
        column->addWidget(bigCentred(
                context, QStringLiteral("Arama iptal edildi!!"), QStringLiteral("aramaIptal")));
        ++added;
    } else if (result.loadingState == QLatin1String("loading")) {
        // The cancel callback belongs to the progress widget, so it holds the page weakly and does
        // nothing once the page is gone.
        QPointer<SayfaListeIslemler> self(this);
        QWidget *progress = WidgetUtilForProgress::simple(context,
                                                          {.onCancel =
                                                                   [self] {
                                                                       if (self)
                                                                           self->cancel();
                                                                   },
                                                           .size = 30});
        progress->setObjectName(QStringLiteral("islemlerProgress"));
        column->addWidget(progress, 0, Qt::AlignHCenter);
        ++added;
    } else if (result.succeeded() && result.loadingState == QLatin1String("loaded")) {
        const QString html = result.getValueAsMapKeyValue("html");
        if (!html.isEmpty()) {
            column->addWidget(new MyHtmlRenderWidget({.html = html}));
            ++added;
        }
        if (!m_state.buttons.empty()) {
            // The widget is new on each build but works on the shared states in m_state.buttons,
            // so what those states hold outlasts the widget.
            column->addWidget(new IslemButtons(m_state.buttons));
            ++added;
        }
        for (const MyMessage &message : result.httpResult->messages) {
            column->addWidget(WidgetUtilForAlert::myMessage(message));
            ++added;
        }
    }
    // Reached with 0 by a failed answer, and also by a successful one with no html, buttons or
    // messages. The whole button block counts as one: three buttons and two messages without html
    // give 3, and the text stays away.
    if (added == 0)
        column->addWidget(
                bigCentred(context,
                           QStringLiteral("Sipariş Yüklenemedi!!\nLütfen Sistem Yöneticinizle "
                                          "Görüşün"),
                           QStringLiteral("siparisYuklenemedi")));
    column->addStretch(1);

    return WidgetUtilForPage::verticalScroll(body);
}
