#include "app/features/stok_islemleri/sayfa_urun_guncelleme.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/view/urun_agirlik_guncelle_page.h"
#include "app/features/common/view/urun_barkod_guncelle_page.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QScrollArea>
#include <QVBoxLayout>

SayfaUrunGuncelleme::SayfaUrunGuncelleme(Editor editor, QWidget *parent)
    : QWidget(parent)
    , m_kind(editor)
    , m_urun(std::make_shared<Urun>())
    , m_result(std::make_shared<ListableItemSearchResult>())
{
    setObjectName(QStringLiteral("sayfaUrunGuncelleme"));
    m_reader = StokPageParts::field(
            StokPageParts::productSearchOptions(
                    this, [this](QString text) { return search(std::move(text)); }),
            QStringLiteral("urunBarkodOkuyucu"));

    // The editor scrolls on its own; the other contents get a scroll view of their own.
    auto *body = new QWidget;
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_page = StokPageParts::frame(this, m_reader, {.body = body});
    redraw();
}

void SayfaUrunGuncelleme::clearUrunData(bool refresh)
{
    ++m_serial;
    m_urunRef = 0;
    m_urun = std::make_shared<Urun>();
    m_result->setAsLoading();
    if (refresh)
        redraw();
}

QCoro::Task<> SayfaUrunGuncelleme::search(QString text)
{
    QPointer<SayfaUrunGuncelleme> self(this);
    const bool resim = m_kind == Editor::resim;
    clearUrunData(!resim);
    ListableItemSearchResult result = co_await StokPageParts::searchProducts(text);
    if (!self)
        co_return;
    const qsizetype rows = result.itemList.size();
    if (rows == 1 && UtilForMap::getAsBool(result.attributes, "single_select", false)) {
        const qint64 reference = result.itemList.first().reference.value_or(0);
        if (m_kind == Editor::agirlik) {
            co_await getUrun(reference);
            if (!self)
                co_return;
            MyBarcodeReaderUtil::clearTextField(m_reader);
        } else {
            MyBarcodeReaderUtil::clearTextField(m_reader);
            co_await getUrun(reference);
            if (!self)
                co_return;
        }
    } else if (rows >= 1) {
        if (resim)
            clearUrunData(false);
        *m_result = std::move(result);
        m_result->setAsReady();
        redraw();
        if (resim)
            MyBarcodeReaderUtil::autoFocus(m_reader);
    } else {
        if (resim)
            clearUrunData(false);
        WidgetUtilForSnackBar::showMessage(this,
                                           QString::fromUtf8("Ürün Bulunamadı !"),
                                           MessageTypes::error,
                                           {.playSound = true});
        if (resim && result.messages)
            WidgetUtilForSnackBar::showMessagesFromMessageList(
                    this, *result.messages, {.playSound = true});
    }
    m_result->setAsReady();
    redraw();
}

QCoro::Task<> SayfaUrunGuncelleme::getUrun(qint64 reference)
{
    QPointer<SayfaUrunGuncelleme> self(this);
    // A search started meanwhile owns the page: this answer is for a product no longer asked.
    const int serial = m_serial;
    std::shared_ptr<Urun> urun = co_await StokPageParts::readUrun(reference);
    if (!self || serial != m_serial)
        co_return;
    m_urun = std::move(urun);
    if (m_urun->reference > 0)
        m_urunRef = m_urun->reference;
    redraw();
}

void SayfaUrunGuncelleme::select(const SimpleListableItem &row)
{
    const qint64 reference = row.reference.value_or(0);
    ++m_serial;
    m_urunRef = reference;
    m_result->clear();
    MyBarcodeReaderUtil::clearTextField(m_reader);
    AppErrorHandler::detach(getUrun(reference), QStringLiteral("product read"));
    redraw();
}

void SayfaUrunGuncelleme::onGoBack()
{
    if (m_result->hasItems()) {
        m_result->clear();
        redraw();
        return;
    }
    PageNavigator::instance().pop(m_page);
}

void SayfaUrunGuncelleme::redraw()
{
    // The editor shown for this very product stays: a new one would read the units again.
    const bool wantsEditor = !m_result->hasItems() && m_urunRef != 0 && m_urun->reference != 0;
    if (wantsEditor && m_editor && m_editorUrun == m_urun)
        return;
    StokPageParts::clearColumn(m_column);
    m_editor = nullptr;
    m_editorUrun = nullptr;
    QPointer<SayfaUrunGuncelleme> self(this);
    if (m_result->hasItems() || m_urunRef == 0) {
        QVBoxLayout *column = nullptr;
        m_column->addWidget(SessionWidgets::scrollColumn(column), 1);
        column->setContentsMargins(4, 8, 4, 8);
        column->setSpacing(8);
        if (m_result->hasItems()) {
            column->addWidget(
                    new ArananUrunListesi(m_result, [self](const SimpleListableItem &row) {
                        if (self)
                            self->select(row);
                    }));
        } else {
            StokPageParts::addSearchPicture(this, column, QString::fromUtf8("Lütfen Ürün Seçiniz"));
        }
        column->addStretch(1);
    } else if (m_urun->reference != 0) {
        switch (m_kind) {
        case Editor::agirlik:
            m_editor = new UrunAgirlikGuncellePage(m_urun, m_urun->baseUnit, false);
            break;
        case Editor::barkod:
            m_editor = new UrunBarkodGuncellePage(m_urun, m_urun->baseUnit, false);
            break;
        case Editor::resim:
            m_editor = new UrunResmiGuncellePage(m_urun, false);
            break;
        }
        m_editorUrun = m_urun;
        m_column->addWidget(m_editor, 1);
    } else {
        m_column->addStretch(1);
    }
}
