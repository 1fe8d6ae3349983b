#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_urun_arama.h"

#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"
#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/my_barcode_reader.h"
#include "shared/ui/my_barcode_reader_util.h"
#include "shared/ui/raw_keyboard_listener_for_app.h"
#include "shared/ui/widget_util_for_images.h"
#include "shared/ui/widget_util_for_text.h"

#include <QTimer>
#include <QVBoxLayout>

SayfaSatinAlmaIrsaliyesiUrunArama::SayfaSatinAlmaIrsaliyesiUrunArama(
        CubitForSatinAlmaIrsaliyesi *flow, const SatinAlmaFlowRow &row, QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_row(row)
{
    setObjectName(row.urunName);
    if (flow)
        flow->urunSearchResult->setAsDisabled();
    QTimer::singleShot(0, this, [] { MyBarcodeReaderUtil::autoHideKeyboard(); });
}

MyBarcodeReader *SayfaSatinAlmaIrsaliyesiUrunArama::field() const
{
    return m_field;
}

FisSatiriGuncellemeEkrani *SayfaSatinAlmaIrsaliyesiUrunArama::editor() const
{
    return m_editor;
}

FisSatirListesi *SayfaSatinAlmaIrsaliyesiUrunArama::lineList() const
{
    return m_list;
}

QWidget *SayfaSatinAlmaIrsaliyesiUrunArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    if (m_field || !m_flow)
        return m_field;
    QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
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
                    AppErrorHandler::detach(flow->onBarcodeReaderSubmit(text),
                                            QStringLiteral("satinalma field scan"));
            });
    return m_field;
}

QWidget *SayfaSatinAlmaIrsaliyesiUrunArama::buildForPageContent(QWidget *context,
                                                                CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    if (!m_row.productHeading.isEmpty())
        column->addWidget(WidgetUtilForText::text(
                context, m_row.productHeading, {.textTemplate = TextTemplate::boldPrimary}));
    if (!m_flow)
        return body;
    if (!m_flow->urunSearchResult->isDisabled) {
        QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
        QPointer<QWidget> screen(context);
        column->addWidget(new ArananUrunListesi(m_flow->urunSearchResult,
                                                [flow, screen](const SimpleListableItem &item) {
                                                    if (flow)
                                                        flow->onUrunSecildi(screen, item);
                                                }),
                          1);
    } else if (holder->getSatirSayisi() > 0) {
        if (m_flow->isSatirDuzenleniyor() && m_flow->getSatirForEdit())
            column->addWidget(buildEditor(context), 1);
        else
            column->addWidget(buildLineList(), 1);
    } else {
        QList<QWidget *> elements;
        WidgetUtilForImages::apiImageForSearch(context, elements, QStringLiteral("Ürün okutunuz"));
        for (QWidget *element : std::as_const(elements))
            column->addWidget(element, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    return body;
}

QWidget *SayfaSatinAlmaIrsaliyesiUrunArama::buildEditor(QWidget *context)
{
    QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
    QPointer<QWidget> screen(context);
    const auto open = [flow, screen](std::shared_ptr<FisSatiri> line) {
        if (flow)
            AppErrorHandler::detach(flow->callSatirGuncelleme(screen, std::move(line)),
                                    QStringLiteral("callSatirGuncelleme"));
    };
    const auto info = [flow, screen](const QString &text) {
        return [flow, screen, text] {
            if (flow)
                flow->showMessage(screen, text, MessageTypes::info);
        };
    };
    const std::shared_ptr<FisSatiri> line = m_flow->getSatirForEdit();
    FisSatiriGuncellemeEkrani::Params params;
    params.satir = line;
    params.fis = m_flow->state().fis;
    params.onNextSatir = open;
    params.onPrevSatir = open;
    params.onAtFirstSatir = info(m_row.atFirstLine);
    params.onAtLastSatir = info(m_row.atLastLine);
    QPointer<SayfaSatinAlmaIrsaliyesiUrunArama> self(this);
    params.onEditDone = [self, screen] {
        if (self)
            self->saveLine(screen);
    };
    params.autoNextOnSave
            = m_row.autoNavigate && LupradinApplication::getLupradinApp().autoNavigateForProducts;
    params.showRafYeri = true;
    // The place goes on the line this editor was built for.
    params.onTapRafAdresi = [flow, screen, line] {
        if (!flow)
            return;
        auto *page = new RafBilgisiEklemeSayfasi(
                flow,
                [flow, line](std::shared_ptr<StokYeri> place) {
                    if (flow && place)
                        flow->setStokYeri(line, *place);
                },
                flow->getAmbar(false));
        RawKeyboardListenerForApp::pushNewPage(screen, {}, {}, page);
    };
    if (m_editor)
        m_editor->setParams(std::move(params));
    else
        m_editor = new FisSatiriGuncellemeEkrani(std::move(params));
    return m_editor;
}

void SayfaSatinAlmaIrsaliyesiUrunArama::saveLine(QWidget *context)
{
    if (!m_flow)
        return;
    if (m_flow->isShelfRuleRefusing(context)) {
        m_flow->showMessage(context, CubitForSatinAlmaIrsaliyesi::kRafYeriBos, MessageTypes::error);
        return;
    }
    m_flow->clearSatirDuzenleme();
    m_flow->refreshScreen();
}

QWidget *SayfaSatinAlmaIrsaliyesiUrunArama::buildLineList()
{
    QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
    QPointer<SayfaSatinAlmaIrsaliyesiUrunArama> self(this);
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
    params.onEdit = [open, flow](std::shared_ptr<FisSatiri> line, const QString &) {
        open(line);
        if (flow)
            flow->refreshScreen();
    };
    params.onSatirDoubleTap = open;
    params.showReverseToggle = true;
    if (m_list) {
        m_list->setParams(std::move(params));
        m_list->rebuild();
    } else {
        m_list = new FisSatirListesi(std::move(params));
    }
    return m_list;
}
