/*
 * Lists transfer requests and hands a tapped one to the flow. A search fills the result held in
 * the page state, the content build shows that result under a search field, and each row is drawn
 * as a card whose tap starts talepSec. Menu index 1 is the search by date: it adds date fields to
 * the request and a filter to the page, so both places must test the same index.
 */
#include "app/features/transfer_islemleri/sayfa_talep_arama.h"

#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// The holder must not be null: the constructor body writes to its page state without a test.
SayfaTalepArama::SayfaTalepArama(CubitForTransferTalep *holder)
    : SayfaSiparisAramaTemel(holder,
                             QStringLiteral("sayfaTalepArama"),
                             {QStringLiteral("Talep Karşılama"),
                              QStringLiteral("Lütfen Karşılamak İstediğiniz Siparişi Seçiniz")})
    , m_flow(holder)
{
    // Busy until the first list is in; the first build shows it, so nothing is published here.
    holder->pageState().busy = true;
}

// The text is taken by value because a coroutine may go on after the caller's string is gone.
QCoro::Task<> SayfaTalepArama::search(QString text)
{
    // The request is a function, so the menu index and the dates are read when it is called with
    // the flow, not when it is defined.
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &flow) {
        ListSearch search{.source = QStringLiteral("siparis_toplama"),
                          .forcedUrl = QStringLiteral("TalepAmbar/Liste"),
                          .into = m_state.orderSearchResult};
        // Empty text leaves searchText at its default. An empty search on menu index 1 therefore
        // adds only the dates, and on index 0 it adds nothing.
        if (!text.isEmpty())
            search.searchText = text;
        if (flow.getMenuIndex() == 1)
            search.params = m_state.dateFields(true);
        return search;
    };
    return runSearch(std::move(request));
}

QWidget *SayfaTalepArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const bool detailed = holder->getMenuIndex() == 1;
    // The submit path is the same one that search uses for its request, so a change of the list's
    // address has to be made in both places.
    SearchTab tab{.field = fieldFor(0,
                                    {.objectName = QStringLiteral("talepAramaField"),
                                     .look = {.hint = QStringLiteral("Sipariş No")},
                                     .onSubmit = searchOnSubmit(QStringLiteral("TalepAmbar/Liste")),
                                     .onClear = resetFilterOnClear(true)}),
                  .result = m_state.orderSearchResult.get(),
                  .notFoundStyle = TextTemplate::boldError,
                  .notFoundMargins = QMargins(0, 24, 0, 0),
                  .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                      return talepCard(c, row, position);
                  }};
    // Field, result and card are the same for every menu index; only the date search gains a
    // heading and the filter.
    if (detailed) {
        tab.heading
                = line(context, QStringLiteral("Detaylı Sipariş Arama"), TextTemplate::boldPrimary);
        tab.extras << m_state.filterWidget({}, false);
    }
    return searchTab(context, tab);
}

QWidget *SayfaTalepArama::talepCard(QWidget *context, const SimpleListableItem &row, int position)
{
    // A row without attributes becomes an empty map, so the lookups below fall back to their
    // defaults.
    const JsonMap a = row.attributes.value_or(JsonMap());
    QWidget *content = cardContent(
            context, QStringLiteral("talepKarti"), QStringLiteral("Sipariş No : "), row, position);
    QVBoxLayout *column = cardColumn(content);
    QString description = row.desc.value_or(QString());
    // The row's own description wins and the attributes are asked only when it is missing or
    // empty. An empty row description with the attribute "description" set to "Acil" shows "Acil";
    // if nothing is found, the line is left out.
    if (description.isEmpty())
        description = UtilForMap::getAsStringWithKeys(a, {"desc", "description"}, QString());
    if (!description.isEmpty())
        column->addWidget(line(context, description, TextTemplate::standart));
    column->addWidget(
            line(context,
                 attr(a, "talepeden_isyeri") + QStringLiteral(" - ") + attr(a, "talepeden_ambar"),
                 TextTemplate::standart));
    // A missing "toplayan" reads as 0 and hides the collector, while 1 or more shows the name.
    // This is display only: the card can still be tapped, and the flow decides whether to refuse.
    if (UtilForMap::getAsInt(a, "toplayan", 0) >= 1) {
        auto *collector = new QHBoxLayout;
        collector->setSpacing(0);
        collector->addStretch(1);
        collector->addWidget(WidgetUtilForText::text(
                context,
                QStringLiteral("Toplayan: "),
                {.color = QColor(0xC6, 0x28, 0x28), .textTemplate = TextTemplate::bold}));
        collector->addWidget(line(context, attr(a, "toplayan_kisi"), TextTemplate::bold));
        column->addLayout(collector);
    }
    QPointer<CubitForTransferTalep> flow(m_flow);
    QPointer<QWidget> page(this);
    // The row is copied because the callback runs long after the reference passed to this method
    // may have ended. The page is passed guarded, as the context for whatever talepSec shows.
    QWidget *card = cardButton(context, content, position, [flow, page, row] {
        if (flow)
            AppErrorHandler::detach(flow->talepSec(page, row), QStringLiteral("TalepAmbar/Oku"));
    });
    // Puts the request's reference on the widget, with 0 standing for a row that has none.
    card->setProperty("talepRef", row.reference.value_or(0));
    return card;
}
