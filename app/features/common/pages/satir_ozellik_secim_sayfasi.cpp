/*
 * Shows a searchable list of values for one attribute of a document line and writes the picked one
 * into the shared line object. callPage pushes the page over its caller, the first show starts a
 * search with empty text, and the field starts further ones. A search sends the template,
 * document, line and warehouse to the server, and redraw turns the answer into buttons. Tapping
 * one runs applyChoice, which changes the line in memory and pops the route on the next event loop
 * turn. The search serial ties these steps together: a later search or a choice makes earlier
 * answers stale.
 */
#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"

#include "app/core/kavrento_lupradin.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A missing document counts as no transfer, so a true answer also proves that fis is not null;
// titleFor, filterAmbar and applyChoice dereference it on that ground.
bool isTransfer(const TemelLojistikFisi *fis)
{
    return fis
           && (fis->fisTuru == TemelFisTurleri::ambarTransferi
               || fis->fisTuru == TemelFisTurleri::ambarSevkiyati);
}

} // namespace

SatirOzellikSecimSayfasi::SatirOzellikSecimSayfasi(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    // requestParams and applyChoice dereference the line without a check, so a missing one is
    // replaced by an empty line here.
    if (!m_options.satir)
        m_options.satir = std::make_shared<FisSatiri>();
    setObjectName(QStringLiteral("satirOzellikSecimSayfasi"));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    column->addWidget(WidgetUtilForText::text(
            this, m_options.satir->getUrunKodu(), {.textTemplate = TextTemplate::boldError}));

    // The callbacks below may run after the page has gone, so they hold a QPointer and test it
    // first.
    QPointer<SatirOzellikSecimSayfasi> self(this);
    const auto emptyList = [self](MyBarcodeReader *) {
        if (!self)
            return;
        self->m_result.setAsDisabled();
        self->redraw();
    };
    m_reader = new MyBarcodeReader({
            .hintText = hintFor(m_options.templateName),
            .showCameraButton = false,
            .autoFocus = false,
            .clearOnSubmit = true,
            .rawKeyboardKeyName = QStringLiteral("barkodRafGuncelleme"),
            .onSubmit =
                    [self](const QString &text, MyBarcodeReader *) {
                        if (self)
                            AppErrorHandler::detach(self->search(text),
                                                    QStringLiteral("attribute search"));
                    },
            .onClear = emptyList,
    });
    column->addWidget(m_reader);
    // The empty choice, offered whatever the search finds: reference 0 makes applyChoice clear the
    // attribute, and the dash serves as the caption.
    column->addWidget(WidgetUtilForButtons::button(
            this,
            QStringLiteral("-"),
            [self] {
                if (self)
                    self->applyChoice(0, QStringLiteral("-"), QString());
            },
            {.buttonTemplate = ButtonTemplates::bigError}));
    // Holds nothing but result buttons, so redraw can empty it without touching the field and the
    // dash button above.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    column->addLayout(m_rows);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    m_page = new CustomPage(
            {.body = scroll, .title = titleFor(m_options.templateName, m_options.fis.get())});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
}

void SatirOzellikSecimSayfasi::callPage(QWidget *context,
                                        LupradinApplication &app,
                                        const QString &templateName,
                                        std::shared_ptr<TemelLojistikFisi> fis,
                                        std::shared_ptr<FisSatiri> satir,
                                        qint64 satirRef,
                                        std::function<void()> onDone)
{
    auto *page = new SatirOzellikSecimSayfasi({.templateName = templateName,
                                               .fis = std::move(fis),
                                               .satir = std::move(satir),
                                               .pageSize = 100,
                                               .satirRef = satirRef});
    // The closing callback runs long after this function has returned, hence a guarded pointer and
    // not a reference to the application's listener.
    QPointer<RawKeyboardListenerForApp> listener(&app.keyboardListener);
    const bool pushed = RawKeyboardListenerForApp::pushNewPage(
            context,
            [listener, onDone = std::move(onDone)] {
                if (listener)
                    listener->resumeListener();
                if (onDone)
                    onDone();
            },
            [listener] {
                if (listener)
                    listener->pauseListener();
            },
            page);
    // The page was created without a parent, so one that was not pushed has no other owner and is
    // deleted here.
    if (!pushed)
        delete page;
}

QString SatirOzellikSecimSayfasi::titleFor(const QString &templateName,
                                           const TemelLojistikFisi *fis)
{
    if (templateName == QLatin1String("raf")) {
        if (!isTransfer(fis))
            return QString::fromUtf8("Raf Seçimi");
        return fis->isAmbarTransferiOkumaModuYerlestirme()
                       ? QString::fromUtf8("Raf Seçimi - Yerleştirme")
                       : QString::fromUtf8("Raf Seçimi - Toplama");
    }
    if (templateName == QLatin1String("lot"))
        return QString::fromUtf8("Lot Seçimi");
    if (templateName == QLatin1String("project"))
        return QString::fromUtf8("Proje Hesabı Seçimi");
    if (templateName == QLatin1String("masrafmerkezi"))
        return QString::fromUtf8("Masraf Merkezi Seçimi");
    return templateName;
}

QString SatirOzellikSecimSayfasi::hintFor(const QString &templateName)
{
    if (templateName == QLatin1String("raf"))
        return QStringLiteral("Raf Arama");
    if (templateName == QLatin1String("lot"))
        return QStringLiteral("Lot Arama");
    if (templateName == QLatin1String("project"))
        return QString::fromUtf8("Proje Hesabı Arama");
    if (templateName == QLatin1String("masrafmerkezi"))
        return QStringLiteral("Masraf Merkezi Arama");
    return QStringLiteral("Ara");
}

// Starts from the side of a transfer that is being worked on, nereye while placing and nereden
// otherwise, or from the line's own warehouse for other documents. With no document and no line
// warehouse of reference 1 or more the answer is 0.
qint64 SatirOzellikSecimSayfasi::filterAmbar(const TemelLojistikFisi *fis, const FisSatiri &satir)
{
    qint64 ambar = 0;
    if (isTransfer(fis)) {
        const auto &side = fis->isAmbarTransferiOkumaModuYerlestirme() ? fis->nereye : fis->nereden;
        ambar = side && side->ambar ? side->ambar->reference : 0;
    } else if (satir.isyeriAmbar && satir.isyeriAmbar->ambar
               && satir.isyeriAmbar->ambar->reference >= 1) {
        ambar = satir.isyeriAmbar->ambar->reference;
    }
    // The reference found so far is only an input here: getHedefAmbarRef replaces it when the
    // document names a destination warehouse. A line in warehouse 5 on a non-transfer document
    // without nereye keeps 5.
    if (fis && fis->nereye && fis->nereye->ambar)
        ambar = fis->getHedefAmbarRef(ambar);
    return ambar;
}

JsonMap SatirOzellikSecimSayfasi::requestParams(const QString &text) const
{
    const TemelLojistikFisi *fis = m_options.fis.get();
    const FisSatiri &satir = *m_options.satir;
    JsonMap params;
    params["searchtext"] = text.toStdString();
    params["template"] = m_options.templateName.toStdString();
    params["fisturu"] = fis ? fis->getFisTuruAsString().toStdString() : std::string();
    params["alttur"] = fis ? fis->fisTuruAlt.toStdString() : std::string();
    params["fisref"] = fis ? fis->reference : 0;
    // The explicit reference wins, and a negative line reference goes out as 0: satirRef 42 sends
    // 42, while satirRef 0 with a line reference of -1 sends 0.
    params["satirref"]
            = m_options.satirRef > 0 ? m_options.satirRef : std::max<qint64>(satir.reference, 0);
    params["urunref"] = satir.getUrunRef();
    params["pagesize"] = m_options.pageSize;
    params["filter_ambar"] = filterAmbar(fis, satir);
    return params;
}

void SatirOzellikSecimSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    // Set before the timer is started, so hiding and showing the page again does not repeat the
    // first search.
    m_started = true;
    // Right after the first frame.
    QPointer<SatirOzellikSecimSayfasi> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            AppErrorHandler::detach(self->search(QString()), QStringLiteral("attribute search"));
    });
}

// Takes a new serial, shows the busy state and waits for the server. The text is taken by value
// because the coroutine outlives the caller's string.
QCoro::Task<> SatirOzellikSecimSayfasi::search(QString text)
{
    QPointer<SatirOzellikSecimSayfasi> self(this);
    const int serial = ++m_searchSerial;
    m_result.setAsLoading();
    m_busy = true;
    redraw();
    KavrentoSearchOptions options;
    options.params = requestParams(text);
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("SatirOzellikArama"), std::move(options));
    // The page may have been closed during the wait, or a newer search begun. If search 1 answers
    // after search 2 has started, 1 differs from 2 and the answer is dropped; the busy state then
    // stays until search 2 ends it.
    if (!self || serial != m_searchSerial)
        co_return;
    m_result = std::move(answer);
    m_result.setAsReady();
    m_busy = false;
    redraw();
}

// Locks the page, writes the choice into the line through the setter that fits the template, and
// closes the route later. Nothing is sent to the server here.
void SatirOzellikSecimSayfasi::applyChoice(qint64 reference,
                                           QString code,
                                           const QString &description)
{
    m_busy = true;
    // Without a new serial, an answer still on its way would redraw the page and lift the busy
    // lock before the route has closed.
    ++m_searchSerial;
    if (m_page)
        m_page->setShowBusyOverlay(true);
    // A reference below 1 means no value, so the caption must not be stored as a code: the dash
    // button on a lot page ends in setLot with 0 and an empty code.
    if (reference < 1)
        code.clear();
    const QString &t = m_options.templateName;
    FisSatiri &satir = *m_options.satir;
    const TemelLojistikFisi *fis = m_options.fis.get();
    // One shelf choice has three targets: the line's plain shelf outside transfers, the placing
    // shelf in placement mode and the picking shelf in the other transfer mode.
    if (t == QLatin1String("raf")) {
        if (!isTransfer(fis))
            satir.setRafYeri(reference, code);
        else if (fis->isAmbarTransferiOkumaModuYerlestirme())
            satir.setRafYeriForYerlestirme(reference, code);
        else
            satir.setRafYeriForKarsilama(reference, code);
    } else if (t == QLatin1String("lot")) {
        satir.setLot(reference, code);
    } else if (t == QLatin1String("proje") || t == QLatin1String("project")) {
        satir.setProjeHesabi(reference, code, reference < 1 ? QString() : description);
    } else if (t == QLatin1String("masrafmerkezi")) {
        satir.setMasrafMerkezi(reference, code);
    }
    QPointer<SatirOzellikSecimSayfasi> self(this);
    // The tapped button lies on this page: the route goes on the next turn.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // pop removes whatever page is on top, so it is called only if that is this page.
        // Otherwise the page stays and is unlocked for further use.
        MyNavigator *navigator = MyNavigator::of(self);
        if (navigator && navigator->topPage() == self)
            navigator->pop();
        else if (self) {
            self->m_busy = false;
            self->m_page->setShowBusyOverlay(false);
        }
    });
}

// Rebuilds the result buttons from m_result and brings the overlay in line with m_busy, so callers
// set both before calling it.
void SatirOzellikSecimSayfasi::redraw()
{
    m_page->setShowBusyOverlay(m_busy);
    m_rowButtons.clear();
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        // deleteLater leaves the widget alive until control returns to the event loop; hiding it
        // takes the old row off the screen at once. The layout item belongs to the caller after
        // takeAt and is deleted separately.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    QPointer<SatirOzellikSecimSayfasi> self(this);
    // Each button keeps its own copy of the row, because the next answer replaces m_result. The
    // busy test ignores taps during a search and a second tap after a choice.
    for (const SimpleListableItem &row : std::as_const(m_result.itemList)) {
        QWidget *button = WidgetUtilForButtons::button(
                this,
                row.code.value_or(QString()),
                [self, row] {
                    if (self && !self->m_busy)
                        self->applyChoice(row.reference.value_or(0),
                                          row.code.value_or(QString()),
                                          row.desc.value_or(QString()));
                },
                {.desc = row.desc.value_or(QString()), .buttonTemplate = ButtonTemplates::big});
        m_rows->addWidget(button);
        m_rowButtons.push_back(button);
    }
}
