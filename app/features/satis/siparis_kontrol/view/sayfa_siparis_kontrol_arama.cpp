#include "app/features/satis/siparis_kontrol/view/sayfa_siparis_kontrol_arama.h"

#include "app/features/satis/siparis_kontrol/state/cubit_for_siparis_kontrol.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"

#include <QVBoxLayout>

SayfaSiparisKontrolArama::SayfaSiparisKontrolArama(CubitForSiparisKontrol *holder)
    : SayfaSiparisAramaTemel(holder,
                             QStringLiteral("sayfaSiparisKontrolArama"),
                             {QStringLiteral("SİPARİŞ KONTROL"),
                              QStringLiteral("Kontrol Etmek İstediğiniz Siparişi Seçiniz")})
    , m_flow(holder)
{}

QString SayfaSiparisKontrolArama::satirSayisiText(const JsonMap &attributes)
{
    const QString total = UtilForMap::getAsString(attributes, "karsilama_satir_sayisi", QString());
    const QString read = UtilForMap::getAsString(attributes, "karsilanan_satir_sayisi", QString());
    if (total == read)
        return total + QStringLiteral(" SATIR");
    return read + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

QCoro::Task<> SayfaSiparisKontrolArama::search(QString text)
{
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &flow) {
        const bool detailed = flow.getMenuIndex() != 0;
        JsonMap body;
        if (detailed)
            body = m_state.detailedFilterFields(true);
        body["filter_template"] = "kayitli";
        body["template"] = "lupradin";
        body["limit"] = 100;
        body["user_reference"] = detailed ? 0 : -1;
        return ListSearch{.listName = QStringLiteral("siparis_toplama"),
                          .params = std::move(body),
                          .searchText = text,
                          .into = m_state.orderSearchResult,
                          .refreshAfter = false};
    };
    return runSearch(std::move(request));
}

QWidget *SayfaSiparisKontrolArama::buildForPageContent(QWidget *context,
                                                       CubitForLojistikFisiEdit *holder)
{
    SearchTab tab{.heading
                  = line(context,
                         holder->getMenuIndex() == 1 ? QStringLiteral("Detaylı Sipariş Arama")
                                                     : QStringLiteral("Sipariş Arama"),
                         TextTemplate::boldPrimary),
                  .field = fieldFor(0,
                                    {.objectName = QStringLiteral("siparisAramaField"),
                                     .look = {.autoSubmitDelay = 1000},
                                     .onSubmit = searchOnSubmit(QStringLiteral("picking search")),
                                     .onClear = resetFilterOnClear()}),
                  .result = m_state.orderSearchResult.get(),
                  .notFoundStyle = TextTemplate::boldError,
                  .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                      return pickingCard(c, row, position);
                  }};
    if (holder->isMenuIndexEquals())
        tab.extras << m_state.filterWidget();
    return searchTab(context, tab);
}

QWidget *SayfaSiparisKontrolArama::pickingCard(QWidget *context,
                                               const SimpleListableItem &row,
                                               int position)
{
    // The row's own attributes: the list keeps the whole row, whose "attributes" hold them.
    const JsonMap a = UtilForMap::getAsDynamicMap(row.getAttributes(), "attributes");
    QWidget *content = cardContent(context,
                                   QStringLiteral("toplamaKarti"),
                                   QStringLiteral("Sipariş No : "),
                                   row,
                                   position);
    QVBoxLayout *column = cardColumn(content);
    column->addWidget(line(context, attr(a, "cari_kod"), TextTemplate::standart));
    column->addWidget(line(context, attr(a, "cari_unvan"), TextTemplate::standart));
    column->addWidget(line(context, satirSayisiText(a), TextTemplate::boldPrimary));

    const qint64 toplamaRef = row.reference.value_or(0);
    const qint64 siparisRef = UtilForMap::getAsInt(a, "siparis_reference", 0);
    QPointer<CubitForSiparisKontrol> flow(m_flow);
    QPointer<QWidget> page(this);
    QWidget *card = cardButton(context, content, position, [flow, page, toplamaRef, siparisRef] {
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
    });
    card->setProperty("toplamaRef", toplamaRef);
    return card;
}
