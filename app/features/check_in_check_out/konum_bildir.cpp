/*
 * Asks the server whether a visit has been reported and shows the matching body: an error with a
 * reload button, the reported visit with a web view, or the form. Results and choices are kept in
 * members, and redraw() builds a fresh body from them after a change. The two text fields and the
 * web view outlive the bodies, so redraw() takes them out before the old body is deleted and the
 * builders put them back. The coroutines are static and take a guarded pointer, which they test
 * after waiting because the page may have closed.
 */
#include "app/features/check_in_check_out/konum_bildir.h"

#include "app/features/check_in_check_out/select_cari_for_konum_bildir.h"
#include "app/features/common/view/custom_page_util.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/extensions/context_extension_common.h"
#include "shared/extensions/theme_data.h"
#include "shared/extlib/widget_util_for_image_or_video.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/feedback/ask_permission.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/web_view/app_webview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The field is returned without a parent; the constructor gives it one.
QLineEdit *oneLineField(const QString &hint, const QString &name)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->setMinimumHeight(40);
    field->setStyleSheet(
            QStringLiteral("QLineEdit { border: 1px solid #9E9E9E;"
                           " border-radius: 6px; padding: 4px 8px; font-size: 15px; }"));
    return field;
}

} // namespace

KonumBildir::KonumBildir(QWidget *parent)
    : QWidget(parent)
    , m_cari(std::make_shared<CariHesap>())
{
    setObjectName(QStringLiteral("konumBildir"));
    QPointer<KonumBildir> self(this);
    auto *holder = new QWidget;
    // redraw() finds the holder by this name, so the two must stay the same.
    holder->setObjectName(QStringLiteral("konumBildirBody"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    m_frame = new CustomPage({
            .body = holder,
            .title = QStringLiteral("Konum Takibi"),
            .showAppBar = true,
            .showNavBar = false,
            .canPopWithoutAsking = true,
            .showBusyOverlay = false,
            .unfocusOnTap = true,
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_not = oneLineField(QStringLiteral("Not Ekle"), QStringLiteral("notEkle"));
    m_kisi = oneLineField(QStringLiteral("Görüşülen Kişi"), QStringLiteral("gorusulenKisi"));
    // Owned by the page and hidden while no form shows them. Because they are created once, typed
    // text survives the redraws.
    m_not->setParent(this);
    m_kisi->setParent(this);
    m_not->hide();
    m_kisi->hide();
}

AppWebview *KonumBildir::webView() const
{
    return m_webView;
}

QLineEdit *KonumBildir::notController() const
{
    return m_not;
}

QLineEdit *KonumBildir::kisiController() const
{
    return m_kisi;
}

QString KonumBildir::defaultCheckInUrl()
{
    // An address of the deployment, not of the code.
    const QString url = qEnvironmentVariable("LUPRADIN_CHECK_IN_URL");
    // An unset variable and an empty one both lead to the built-in address.
    return url.isEmpty() ? QStringLiteral("https://erp.kavrento.example/konum/") : url;
}

void KonumBildir::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget is shown again after being hidden; the questions to the server and for the location
    // belong to the first time.
    if (m_started)
        return;
    m_started = true;
    redraw();
    isKonumBildirildi();
    AppErrorHandler::detach(getLocation(QPointer<KonumBildir>(this)), QStringLiteral("location"));
}

void KonumBildir::isKonumBildirildi()
{
    // A new result, so that an answer of an earlier ask cannot fill it.
    auto target = std::make_shared<MyApiResult>();
    target->setAsLoading();
    // This pointer also serves as the mark of the current ask: check() compares it with its own
    // target to learn whether a newer ask has replaced it.
    m_checkResult = target;
    AppErrorHandler::detach(check(QPointer<KonumBildir>(this), target),
                            QStringLiteral("LocationReported"));
    redraw();
}

// Waits for the answer, then for 700 ms more, and shows it if this ask is still the current one.
// The state remains "loading" throughout, so the busy overlay stays up during the delay as well.
QCoro::Task<> KonumBildir::check(QPointer<KonumBildir> self, std::shared_ptr<MyApiResult> target)
{
    QString path = QStringLiteral("LocationReported");
    MyApiResult answer = co_await KavrentoApplication::getDefApiResult(std::move(path));
    if (!self || self->m_checkResult != target)
        co_return;
    self->m_answerWaiting = true;
    co_await MyClock::delay(700);
    // Tested again, since the page can close or a reload can begin during the delay. After a
    // reload m_checkResult points to another object, and this older answer is dropped.
    if (!self || self->m_checkResult != target)
        co_return;
    self->m_answerWaiting = false;
    // Marked as loaded even if the request failed; buildBody() separates the two with succeeded().
    auto next = std::make_shared<MyApiResult>(answer);
    next->setAsLoaded();
    self->m_checkResult = next;
    self->redraw();
}

QCoro::Task<> KonumBildir::getLocation(QPointer<KonumBildir> self)
{
    if (!self)
        co_return;
    // The result of the permission question is not used here; the location is asked for in either
    // case.
    co_await AskPermission::checkAndRequestLocation(self);
    if (!self)
        co_return;
    co_await self->m_location.getLocation();
    if (self)
        self->redraw();
}

// Replaces the body with one built from the current members. The order counts: the kept widgets
// leave the old body, the new body is built and may take them in, and then the old one is removed.
void KonumBildir::redraw()
{
    const bool checking = m_checkResult->loadingState == QLatin1String("loading");
    m_frame->setShowBusyOverlay(checking);
    QWidget *holder = m_frame->bodyCard()->findChild<QWidget *>(QStringLiteral("konumBildirBody"));
    if (!holder)
        return;
    // The kept fields leave the old body before it goes.
    for (QWidget *kept : {static_cast<QWidget *>(m_not), static_cast<QWidget *>(m_kisi)}) {
        if (kept) {
            kept->setParent(this);
            kept->hide();
        }
    }
    // The web view is taken out for the same reason, which spares it a reload when the next body
    // shows the same address. If the next body does not use it, it stays hidden under the page.
    if (m_webView) {
        m_webView->setParent(this);
        m_webView->hide();
    }
    QWidget *next = buildBody();
    if (m_body) {
        holder->layout()->removeWidget(m_body);
        // Later: the redraw may come from a tap inside the old body.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = next;
    holder->layout()->addWidget(next);
}

QWidget *KonumBildir::buildBody()
{
    const MyApiResult &result = *m_checkResult;
    // While the answer is awaited the body is empty, with the busy overlay showing the progress.
    if (result.loadingState != QLatin1String("loaded"))
        return new QWidget;
    QWidget *content = nullptr;
    // Failure is tested first, since the attribute has a meaning only in an answer that succeeded.
    // A successful answer without "bildirildi" counts as reported because of the default true.
    if (!result.succeeded())
        content = failureBody();
    else if (result.getAttributeAsBool("bildirildi", true))
        content = bildirildiBody();
    else
        content = formBody();
    return WidgetUtilForPage::verticalScroll(content);
}

QWidget *KonumBildir::failureBody()
{
    // A visit that may never have been reported is not shown as reported.
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("konumSorguHatasi"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    // Without a box to show for the result, a general message takes its place, so the reload
    // button does not stand there unexplained.
    if (QWidget *boxes = WidgetUtilForAlert::functionResult(m_checkResult->httpResult.get()))
        column->addWidget(boxes);
    else
        column->addWidget(WidgetUtilForAlert::myMessage(
                MyMessage::error(QStringLiteral("Sunucudan cevap okunamadı."))));
    QPointer<KonumBildir> self(this);
    QWidget *reload = WidgetUtilForButtons::reloadButton([self] {
        if (self)
            self->isKonumBildirildi();
    });
    reload->setObjectName(QStringLiteral("konumYenile"));
    column->addWidget(reload, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return body;
}

// Builds the part that both the form and the reported body show for sending: a progress ring while
// loading and the result's messages, if there are any. With neither, the box is empty.
QWidget *KonumBildir::sendResultParts()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_sendResult->loadingState == QLatin1String("loading"))
        column->addWidget(WidgetUtilForProgress::simple(this, {.size = 40}), 0, Qt::AlignHCenter);
    if (QWidget *messages = WidgetUtilForAlert::functionResult(m_sendResult->httpResult.get()))
        column->addWidget(messages);
    return box;
}

QWidget *KonumBildir::bildirildiBody()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("konumBildirildi"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(10);
    // The answer may name the address to show; the deployment's own one is used when it does not.
    QString url = m_checkResult->getAttributeAsString("url");
    if (url.isEmpty())
        url = defaultCheckInUrl();
    // The existing view is used again while the address is unchanged. For another address it is
    // deleted at once, which is possible because redraw() has already moved it out of the old
    // body.
    if (!m_webView || m_webView->url() != QUrl(url)) {
        delete m_webView;
        m_webView = new AppWebview(url);
        m_webView->setObjectName(QStringLiteral("konumWebView"));
    }
    m_webView->setFixedHeight(qRound(ContextExtensionCommon::screenHeight(this, 0.5, 200)));
    column->addWidget(m_webView);
    // redraw() hid the view explicitly, and such a widget does not reappear with its new parent
    // until show() is called. The form's two fields need the same.
    m_webView->show();
    column->addWidget(sendResultParts());
    QPointer<KonumBildir> self(this);
    QWidget *end = WidgetUtilForButtons::button(this,
                                                QStringLiteral("Görüşmeyi Bitir"),
                                                [self] {
                                                    if (self)
                                                        self->gorusmeyiBitir();
                                                },
                                                {.buttonTemplate = ButtonTemplates::bigError});
    auto *row = new QVBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(end);
    if (m_sendResult->loadingState == QLatin1String("loading"))
        row->addWidget(WidgetUtilForProgress::simple(this, {.size = 30}), 0, Qt::AlignHCenter);
    column->addLayout(row);
    column->addStretch(1);
    return body;
}

// Builds the form from the kept choices: the account, the two text fields and the picture. Without
// a picture there is a button to add one; with a picture that button is gone and the preview with
// its remove button appears below.
QWidget *KonumBildir::formBody()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("konumFormu"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    QWidget *label = WidgetUtilForText::text(
            this, QStringLiteral("CARİ SEÇİMİ"), {.textTemplate = TextTemplate::title});
    // text() returns a plain QWidget, so the alignment is set only if it really is a label.
    if (auto *l = qobject_cast<QLabel *>(label))
        l->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    QPointer<KonumBildir> self(this);
    column->addWidget(CustomPageUtil::objectSelectionWidget(
            this,
            QStringLiteral("Cari Seçimi Yapınız"),
            [self] {
                if (self)
                    self->openCariSecim();
            },
            m_cari->reference,
            m_cari->code,
            m_cari->description));
    // Adding the field to the layout moves it from the page into this body, until the next
    // redraw() takes it back.
    column->addWidget(m_not);
    m_not->show();
    column->addWidget(m_kisi);
    m_kisi->show();
    if (!m_picture.hasFile()) {
        column->addWidget(WidgetUtilForButtons::button(this,
                                                       QStringLiteral("Resim Ekle"),
                                                       [self] {
                                                           if (self)
                                                               self->resimEkle();
                                                       },
                                                       {.icon = QStringLiteral("camera")}));
    }
    column->addWidget(sendResultParts());
    column->addWidget(
            WidgetUtilForButtons::button(this,
                                         QStringLiteral("Konum Bildirimi Yap"),
                                         [self] {
                                             if (self)
                                                 self->konumBildir();
                                         },
                                         {.buttonTemplate = ButtonTemplates::bigPrimary}));
    if (m_sendResult->loadingState == QLatin1String("loading"))
        column->addWidget(WidgetUtilForProgress::simple(this, {.size = 30}), 0, Qt::AlignHCenter);
    if (m_picture.hasFile()) {
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("konumResmi"));
        // The height follows the width of 300: a photo of 1200 x 1600 is shown as 300 x 400.
        picture->setPixmap(QPixmap(m_picture.path()).scaledToWidth(300, Qt::SmoothTransformation));
        // A layout set on the label itself puts the remove button on top of the picture, in its
        // upper right corner.
        auto *over = new QVBoxLayout(picture);
        over->setContentsMargins(0, 0, 0, 0);
        QToolButton *drop = KitIcons::iconButton(
                QStringLiteral("close"), QColor(0xFFC62828), 22, 36, QStringLiteral("Kaldır"));
        drop->setObjectName(QStringLiteral("resmiKaldir"));
        connect(drop, &QToolButton::clicked, this, [self] {
            if (!self)
                return;
            // An empty file makes hasFile() false, so the redraw brings the add button back. The
            // clicked button sits in the old body and outlives this handler, because that body is
            // deleted later.
            self->m_picture = MyImageFile();
            self->redraw();
        });
        over->addWidget(drop, 0, Qt::AlignRight | Qt::AlignTop);
        over->addStretch(1);
        column->addWidget(picture, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return body;
}

// Opens the account selection over this page. The chosen row is stored in m_cari by the first
// callback, and the form is redrawn by the one given to pushPage(). Without a navigator nothing
// happens.
void KonumBildir::openCariSecim()
{
    MyNavigator *navigator = KavrentoApplication::getApp().navigator();
    if (!navigator)
        return;
    QPointer<KonumBildir> self(this);
    auto *page = new SelectCariForKonumBildir([self](const SimpleListableItem &row) {
        if (!self)
            return;
        // Missing values of the row become 0 or an empty text. A new object replaces the old one,
        // so other holders of the former account do not see it change.
        auto cari = std::make_shared<CariHesap>(row.reference.value_or(0),
                                                row.code.value_or(QString()));
        cari->description = row.desc.value_or(QString());
        self->m_cari = std::move(cari);
    });
    navigator->pushPage(page, [self](const QVariant &) {
        if (self)
            self->redraw();
    });
}

void KonumBildir::konumBildir()
{
    WidgetUtilForSnackBar::showMessage(
            this,
            QStringLiteral("Lokasyon Verisi Alınamadı İzinlerinizi Kontrol Ediniz"),
            MessageTypes::warning);
    redraw();
}

void KonumBildir::gorusmeyiBitir()
{
    WidgetUtilForSnackBar::showMessage(
            this,
            QStringLiteral("Lokasyon Verisi Alınamadı İzinlerinizi Kontrol Ediniz"),
            MessageTypes::warning);
    redraw();
}

// Starts the camera steps without waiting for them; the picture arrives later through
// pickImageFromCamera(), which redraws the form.
void KonumBildir::resimEkle()
{
    AppErrorHandler::detach(askCameraAndPick(QPointer<KonumBildir>(this)),
                            QStringLiteral("camera"));
}

QCoro::Task<> KonumBildir::askCameraAndPick(QPointer<KonumBildir> self)
{
    if (!self)
        co_return;
    // A refusal is told; the camera is tried whatever the answer.
    co_await AskPermission::checkAndRequestCameraPermission(self);
    // The page may have closed during the question; pickImageFromCamera() accepts an empty pointer
    // and tests it after the camera returns.
    co_await pickImageFromCamera(self);
}

QCoro::Task<> KonumBildir::pickImageFromCamera(QPointer<KonumBildir> self)
{
    const MyImageFile picture = co_await WidgetUtilForImageOrVideo::getImageFromCamera();
    // Leaving the camera without a photo keeps the picture chosen before.
    if (!self || !picture.hasFile())
        co_return;
    self->m_picture = picture;
    self->redraw();
}
