#include "app/features/satis/sayfa_satis_irsaliye_urun_arama.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/satis/cubit_for_satis_irsaliye.h"
#include "app/features/satis/sales_page_parts.h"

#include "shared/base/app_error_handler.h"
#include "shared/ui/my_barcode_reader.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/raw_keyboard_listener_for_app.h"
#include "shared/ui/widget_util_for_images.h"
#include <QLabel>

#include <QTimer>
#include <QVBoxLayout>

SayfaSatisIrsaliyeUrunArama::SayfaSatisIrsaliyeUrunArama(CubitForSatisIrsaliye *holder,
                                                         QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("SayfaSatisIrsaliyeUrunArama"));
    if (holder)
        holder->urunSearchResult->setAsDisabled();
    QTimer::singleShot(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

MyBarcodeReader *SayfaSatisIrsaliyeUrunArama::field() const
{
    return m_field;
}

FisSatiriGuncellemeEkrani *SayfaSatisIrsaliyeUrunArama::editor() const
{
    return m_editor;
}

FisSatirListesi *SayfaSatisIrsaliyeUrunArama::lineList() const
{
    return m_list;
}

QWidget *SayfaSatisIrsaliyeUrunArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    if (m_field || !m_flow)
        return m_field;
    QPointer<CubitForSatisIrsaliye> flow(m_flow);
    m_field = WidgetUtilForTemelLojistikFisi::getBarcodeReader(
            m_flow->barcodeKey,
            [flow](MyBarcodeReader *) {
                if (!flow)
                    return;
                flow->urunSearchResult->setAsDisabled();
                flow->refreshScreen();
            },
            [flow](const QString &text, MyBarcodeReader *) {
                if (flow)
                    flow->onBarcodeReaderSubmit(text);
            });
    return m_field;
}

QWidget *SayfaSatisIrsaliyeUrunArama::buildForPageContent(QWidget *context,
                                                          CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(SalesPageParts::heading(m_flow ? m_flow->row().heading : QString()));
    if (!m_flow)
        return body;
    if (!m_flow->urunSearchResult->isDisabled) {
        QPointer<CubitForSatisIrsaliye> flow(m_flow);
        QPointer<QWidget> screen(context);
        column->addWidget(new ArananUrunListesi(m_flow->urunSearchResult,
                                                [flow, screen](const SimpleListableItem &item) {
                                                    if (flow)
                                                        flow->onUrunSecildi(screen, item);
                                                }),
                          1);
    } else if (holder->getSatirSayisi() > 0) {
        column->addWidget(buildFisIceginiGoster(context), 1);
    } else {
        QList<QWidget *> elements;
        WidgetUtilForImages::apiImageForSearch(context, elements, QStringLiteral("Ürün okutunuz"));
        for (QWidget *element : std::as_const(elements))
            column->addWidget(element, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    return body;
}

QWidget *SayfaSatisIrsaliyeUrunArama::buildFisIceginiGoster(QWidget *context)
{
    if (m_flow->isSatirDuzenleniyor() && m_flow->getSatirForEdit())
        return buildEditor(context);
    return buildLineList();
}

QWidget *SayfaSatisIrsaliyeUrunArama::buildEditor(QWidget *context)
{
    QPointer<CubitForSatisIrsaliye> flow(m_flow);
    QPointer<QWidget> screen(context);
    const auto open = [flow, screen](std::shared_ptr<FisSatiri> line) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(screen, std::move(line)),
                                    QStringLiteral("callSatirGuncelleme"));
    };
    const auto info = [flow, screen](const char *text) {
        return [flow, screen, text] {
            if (flow)
                flow->showMessage(screen, QString::fromUtf8(text), MessageTypes::info);
        };
    };
    FisSatiriGuncellemeEkrani::Params params;
    params.satir = m_flow->getSatirForEdit();
    params.fis = m_flow->state().fis;
    params.editMode = true;
    params.onNextSatir = open;
    params.onPrevSatir = open;
    params.onAtFirstSatir = info(kIlkSatir);
    params.onAtLastSatir = info(kSonSatir);
    // "Kaydet" leaves the line as the back arrow does, under the same shelf rule.
    params.onEditDone = [flow, screen] {
        if (flow)
            AppErrorHandler::detach(flow->onGoBack(screen), QStringLiteral("onGoBack"));
    };
    params.showRafYeri = m_flow->row().shelfField;
    if (m_flow->row().shelfField) {
        QPointer<SayfaSatisIrsaliyeUrunArama> self(this);
        params.onTapRafAdresi = [self, screen] {
            if (self)
                self->openRafAdresi(screen);
        };
    }
    if (m_editor)
        m_editor->setParams(std::move(params));
    else
        m_editor = new FisSatiriGuncellemeEkrani(std::move(params));
    return m_editor;
}

QWidget *SayfaSatisIrsaliyeUrunArama::buildLineList()
{
    QPointer<CubitForSatisIrsaliye> flow(m_flow);
    QPointer<SayfaSatisIrsaliyeUrunArama> self(this);
    const auto open = [flow, self](std::shared_ptr<FisSatiri> line) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(self, std::move(line)),
                                    QStringLiteral("callSatirGuncelleme"));
    };
    FisSatirListesi::Params params;
    params.fis = m_flow->state().fis;
    params.onDelete = [flow](std::shared_ptr<FisSatiri> line) {
        if (flow && line)
            flow->removefisSatiriWithGuid(line->getGuid());
    };
    params.onEdit = [open](std::shared_ptr<FisSatiri> line, const QString &) {
        open(line);
    };
    params.onSatirDoubleTap = open;
    if (m_list) {
        m_list->setParams(std::move(params));
        m_list->rebuild();
    } else {
        m_list = new FisSatirListesi(std::move(params));
    }
    return m_list;
}

void SayfaSatisIrsaliyeUrunArama::openRafAdresi(QWidget *context)
{
    if (!m_flow)
        return;
    const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit();
    if (!line)
        return;
    QPointer<CubitForSatisIrsaliye> flow(m_flow);
    auto *page = new RafBilgisiEklemeSayfasi(
            m_flow,
            [flow, line](std::shared_ptr<StokYeri> place) {
                if (flow && place)
                    flow->setStokYeri(line, *place);
            },
            m_flow->getAmbar(true));
    RawKeyboardListenerForApp::pushNewPage(context, {}, {}, page);
}
