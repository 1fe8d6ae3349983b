/*
 * Builds one of three tabs by the flow's menu index: the open orders, the detailed search or the
 * user's active picks. The two search tabs share one builder and draw the rows of
 * orderSearchResult as cards; a tapped card goes to the flow's siparisSec. The picks tab draws
 * activePicksResult, which toplamaListemiYukle reloads, and its records can be restored through
 * the flow or removed here. Tap handlers hold page and flow in QPointers, as either may be gone by
 * then.
 */
#include "app/features/satis/siparis_topla/view/sayfa_siparis_arama.h"

#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"

#include <QVBoxLayout>

SayfaSiparisArama::SayfaSiparisArama(CubitForSiparisToplama *holder)
    : SayfaSiparisAramaTemel(holder,
                             QStringLiteral("sayfaSiparisArama"),
                             {QStringLiteral("SİPARİŞ TOPLA"),
                              QStringLiteral("Lütfen Toplamak İstediğiniz Siparişi Seçiniz")})
    , m_flow(holder)
{}

QWidget *SayfaSiparisArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const int tab = holder->getMenuIndex();
    if (tab == 2) {
        // Only this tab goes without a search field, so the field is forgotten before the tab is
        // built; a later search tab asks fieldFor again.
        forgetField();
        QPointer<SayfaSiparisArama> self(this);
        QPointer<CubitForSiparisToplama> flow(m_flow);
        return activeTab(
                context,
                {.heading = QStringLiteral("Toplama Listem"),
                 .hint = QStringLiteral(
                         "Toplama kaydını iptal etmek için lütfen ilgili siparişe tıklayınız."),
                 .result = m_state.activePicksResult.get(),
                 .titlePrefix = QStringLiteral("Sipariş No : "),
                 .onReload =
                         [self] {
                             if (self)
                                 AppErrorHandler::detach(self->toplamaListemiYukle(),
                                                         QStringLiteral("active picks"));
                         },
                 .onDelete =
                         [self](const SimpleListableItem &record) {
                             if (self)
                                 self->removeRecord(record);
                         },
                 .onRestore =
                         [flow, self](const SimpleListableItem &record) {
                             if (flow)
                                 AppErrorHandler::detach(flow->geriYukle(self, record),
                                                         QStringLiteral("picking restore"));
                         }});
    }
    // An index other than 1 or 2 falls back to the open orders, tab 0.
    return buildSearchTab(context, tab == 1 ? 1 : 0);
}

QCoro::Task<> SayfaSiparisArama::search(QString text)
{
    // The menu index is read when runSearch calls the request, not when the request is made, so
    // the tab current at that moment decides which query is sent. The text is the one given to
    // search.
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &flow) {
        return pickingOrders(flow.getMenuIndex() == 1, text);
    };
    return runSearch(std::move(request));
}

QWidget *SayfaSiparisArama::buildSearchTab(QWidget *context, int tab)
{
    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    QLayout *heading = countedHeading(context,
                                      tab == 1 ? QStringLiteral("Detaylı Sipariş Arama")
                                               : QStringLiteral("Sipariş Arama"),
                                      result,
                                      tab == 0 ? QStringLiteral("acikSiparisSayisi") : QString());
    MyBarcodeReader *field = fieldFor(tab,
                                      {.objectName = QStringLiteral("siparisAramaField"),
                                       .onSubmit = searchOnSubmit(QStringLiteral("order search")),
                                       .onClear = resetFilterOnClear()});

    // The tab gets the address of the result, so result has to stay a reference to the state's own
    // object; a local copy would be gone after the return.
    return searchTab(context,
                     {.headingRow = heading,
                      .field = field,
                      .extras = noticeAndFilter(context, result, tab == 1),
                      .result = &result,
                      .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                          return orderCard(c, row, position);
                      }});
}

QWidget *SayfaSiparisArama::orderCardContent(QWidget *context,
                                             const SimpleListableItem &row,
                                             int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    QWidget *content = cardContent(context,
                                   QStringLiteral("siparisKarti"),
                                   QStringLiteral("Sipariş No : "),
                                   row,
                                   position);
    QVBoxLayout *column = cardColumn(content);
    column->addWidget(line(context, attr(a, "party_code"), TextTemplate::standart));
    column->addWidget(line(context, attr(a, "party_desc"), TextTemplate::standart));
    const QString count = attr(a, "line_count");
    const QString awaiting = attr(a, "line_awaiting");
    // A count of 0 or a missing one hides the line, and so does a user without the right.
    if (UtilForMap::getAsInt(a, "line_count", 0) != 0
        && hasRight(QStringLiteral("pref.siparis_satir_sayisini_gor"))) {
        // With 3 of 5 lines awaiting it reads "3 SATIR / 5 SATIR"; when both are 5 it stays "5
        // SATIR". The two are compared as text.
        QString text = awaiting + QStringLiteral(" SATIR");
        if (awaiting != count)
            text += QStringLiteral(" / ") + count + QStringLiteral(" SATIR");
        column->addWidget(line(context, text, TextTemplate::boldPrimary));
    }
    const QString claimer = CubitForSiparisToplama::displayName(
            attr(a, "siparis_toplayan_adsoyad"), attr(a, "siparis_toplayan_username"));
    // A claimer hides the assignee, who shows only while no claimer name is given. Claimer "depo1"
    // with status 200 reads "TOPLANDI depo1 @ " and the time, with another status "Toplayan: depo1
    // @ " and the time.
    if (!claimer.isEmpty()) {
        const bool picked = UtilForMap::getAsInt(a, "toplama_status", 0) == 200;
        column->addWidget(line(context,
                               (picked ? QStringLiteral("TOPLANDI ") : QStringLiteral("Toplayan: "))
                                       + claimer + QStringLiteral(" @ ")
                                       + attr(a, "siparis_toplama_zamani"),
                               TextTemplate::boldError));
    } else if (UtilForMap::getAsInt(a, "siparis_atanan__reference", 0) != 0) {
        // The reference decides whether someone is assigned; the name is only for display and
        // follows the same full name or user name choice as the claimer's.
        column->addWidget(line(
                context,
                QStringLiteral("ATANAN KULLANICI: ")
                        + CubitForSiparisToplama::displayName(attr(a, "siparis_atanan_adsoyad"),
                                                              attr(a, "siparis_atanan__username")),
                TextTemplate::boldPrimary));
    }
    return content;
}

QWidget *SayfaSiparisArama::orderCard(QWidget *context, const SimpleListableItem &row, int position)
{
    QWidget *content = orderCardContent(context, row, position);
    QPointer<CubitForSiparisToplama> flow(m_flow);
    QPointer<QWidget> page(this);
    // The row is captured by copy, so a tap still has it after a new search has changed the
    // result.
    QWidget *card = cardButton(context, content, position, [flow, page, row] {
        if (flow)
            AppErrorHandler::detach(flow->siparisSec(page, row), QStringLiteral("order card"));
    });
    card->setProperty("siparisRef", row.reference.value_or(0));
    return card;
}

// Without a positive deleteRef this is a plain load with an empty body. With deleteRef 41 and
// siparisRef 9 the cancel body holds reference 41 and siparis_reference 9, and the list body
// carries delete_reference 41, so both name the same record.
QCoro::Task<> SayfaSiparisArama::toplamaListemiYukle(qint64 deleteRef, qint64 siparisRef)
{
    std::optional<RecordCancel> cancel;
    JsonMap body;
    if (deleteRef > 0) {
        JsonMap cancelBody;
        cancelBody["reference"] = deleteRef;
        cancelBody["siparis_reference"] = siparisRef;
        cancel = RecordCancel{QStringLiteral("Siparis/ToplamaIptal"),
                              std::move(cancelBody),
                              QStringLiteral("picking cancel")};
        body["delete_reference"] = deleteRef;
    }
    return loadRecords(QStringLiteral("siparis_toplama"),
                       std::move(body),
                       m_state.activePicksResult,
                       std::move(cancel));
}

void SayfaSiparisArama::removeRecord(const SimpleListableItem &record)
{
    // The record's own order: the flow may hold another order, or none.
    const qint64 siparisRef
            = UtilForMap::getAsInt(record.attributes.value_or(JsonMap()), "siparis_reference", 0);
    // A record without a reference gives 0 here, and the call then only reloads the list and
    // cancels nothing.
    AppErrorHandler::detach(toplamaListemiYukle(record.reference.value_or(0), siparisRef),
                            QStringLiteral("picking removal"));
}
