#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_arama.h"

#include "app/core/kavrento_lupradin.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_assets.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/widget_util_for_animation.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {

QWidget *line(QWidget *context, const QString &text, TextTemplate style)
{
    return WidgetUtilForText::text(context, text, {.textTemplate = style});
}

// The row's own attributes: the list keeps the whole row, whose "attributes" hold them.
JsonMap rowAttributes(const SimpleListableItem &row)
{
    return UtilForMap::getAsDynamicMap(row.getAttributes(), "attributes");
}

} // namespace

SayfaSiparisKontrolArama::SayfaSiparisKontrolArama(CubitForSiparisKontrol *holder)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
{
    setObjectName(QStringLiteral("sayfaSiparisKontrolArama"));
}

QString SayfaSiparisKontrolArama::satirSayisiText(const JsonMap &attributes)
{
    const QString total = UtilForMap::getAsString(attributes, "karsilama_satir_sayisi", QString());
    const QString read = UtilForMap::getAsString(attributes, "karsilanan_satir_sayisi", QString());
    if (total == read)
        return total + QStringLiteral(" SATIR");
    return read + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

QWidget *SayfaSiparisKontrolArama::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(line(context, QStringLiteral("SİPARİŞ KONTROL"), TextTemplate::topTitle));
    column->addWidget(line(context,
                           QStringLiteral("Kontrol Etmek İstediğiniz Siparişi Seçiniz"),
                           TextTemplate::topTitleDesc));
    return title;
}

QCoro::Task<> SayfaSiparisKontrolArama::search(QString text)
{
    QPointer<SayfaSiparisKontrolArama> self(this);
    if (!m_flow)
        co_return;
    m_flow->setAsLoading();
    const bool detailed = m_flow->getMenuIndex() != 0;
    JsonMap body;
    if (detailed)
        body = m_state.detailedFilterFields(true);
    body["filter_template"] = "kayitli";
    body["template"] = "lupradin";
    body["limit"] = 100;
    body["user_reference"] = detailed ? 0 : -1;
    KavrentoSearchOptions options;
    options.customParser = &CubitForLojistikFisiEdit::parseListItem;
    options.params = std::move(body);
    options.searchText = text;
    ListableItemSearchResult answer = co_await KavrentoLupradin::getListAsSearchResult(
            QStringLiteral("siparis_toplama"), std::move(options));
    if (!self || !m_flow)
        co_return;
    *m_state.orderSearchResult = std::move(answer);
    m_flow->setAsReady();
}

QWidget *SayfaSiparisKontrolArama::buildForPageContent(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    const bool detailed = holder->getMenuIndex() == 1;
    column->addWidget(line(context,
                           detailed ? QStringLiteral("Detaylı Sipariş Arama")
                                    : QStringLiteral("Sipariş Arama"),
                           TextTemplate::boldPrimary));

    if (!m_field) {
        QPointer<SayfaSiparisKontrolArama> self(this);
        m_field = new MyBarcodeReader({
                .hintText = QStringLiteral("Sipariş No / Cari"),
                .showCameraButton = false,
                .autoFocus = false,
                .clearOnSubmit = true,
                .autoSubmitDelay = 1000,
                .submitOnFirstFrame = true,
                .useRawKeyboard = false,
                .startInTokenMode = false,
                .onSubmit =
                        [self](const QString &text, MyBarcodeReader *) {
                            if (self)
                                AppErrorHandler::detach(self->search(text),
                                                        QStringLiteral("picking search"));
                        },
                .onClear =
                        [self](MyBarcodeReader *) {
                            if (!self || !self->m_flow || !self->m_flow->isMenuIndexEquals()
                                || !self->m_state.filterKey)
                                return;
                            self->m_state.resetFilter();
                        },
        });
        m_field->setObjectName(QStringLiteral("siparisAramaField"));
    }
    column->addWidget(m_field);

    if (holder->isMenuIndexEquals()) {
        column->addWidget(m_state.filterWidget());
    }

    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    if (!result.hasItems() && !holder->isPageLoading()) {
        column->addWidget(WidgetUtilForTemelLojistikFisi::siparisBulunamadi(
                context, TextTemplate::boldError));
    }
    QList<QWidget *> cards;
    for (int i = 0; i < result.itemList.size(); ++i)
        cards << pickingCard(context, result.itemList.at(i), i);
    if (!cards.isEmpty())
        column->addWidget(WidgetUtilForAnimation::listViewWithSlide(cards), 1);
    else
        column->addStretch(1);
    return body;
}

QWidget *SayfaSiparisKontrolArama::pickingCard(QWidget *context,
                                               const SimpleListableItem &row,
                                               int position)
{
    const JsonMap a = rowAttributes(row);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("toplamaKarti"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    column->addWidget(line(context,
                           QString::number(position + 1) + QStringLiteral(". Sipariş No : ")
                                   + row.code.value_or(QString()),
                           TextTemplate::bold));
    column->addWidget(line(
            context, UtilForMap::getAsString(a, "cari_kod", QString()), TextTemplate::standart));
    column->addWidget(line(
            context, UtilForMap::getAsString(a, "cari_unvan", QString()), TextTemplate::standart));
    column->addWidget(line(context, satirSayisiText(a), TextTemplate::boldPrimary));

    const qint64 toplamaRef = row.reference.value_or(0);
    const qint64 siparisRef = UtilForMap::getAsInt(a, "siparis_reference", 0);
    QPointer<CubitForSiparisKontrol> flow(m_flow);
    QPointer<QWidget> page(this);
    QWidget *card = WidgetUtilForButtons::button(
            context,
            QString(),
            [flow, page, toplamaRef, siparisRef] {
                if (!flow)
                    return;
                SiparisKontrolLoadOptions options;
                options.nextPage = CubitForSiparisKontrol::kSiparisInfo;
                options.nextMenuIndex = 0;
                options.forceRefresh = true;
                options.templateName = QStringLiteral("lupradin");
                options.forcedFisTuru = QStringLiteral("SiparisToplama");
                AppErrorHandler::detach(
                        flow->loadSiparisFromRef(page, toplamaRef, siparisRef, std::move(options)),
                        QStringLiteral("picking card"));
            },
            {.borderRadius = 8,
             .contentWidget = content,
             .primaryColor = WidgetUtilForTemelLojistikFisi::paletteColorFor(position)});
    card->setProperty("toplamaRef", toplamaRef);
    return card;
}
