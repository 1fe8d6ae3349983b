/*
 * Shows the search page of shipping, with the menu index choosing between the open orders, the
 * detailed search and the checked pickings. The two search tabs share one field and one result in
 * m_state, and a tap on a card hands its row to the cubit's siparisSec. The third tab draws the
 * pickings that toplamaListemiYukle has loaded, and its "Aktar" action goes to toplamaAktar.
 * Callbacks that run later hold weak pointers and their own copy of the row, because page, cubit
 * and result can change before the tap.
 */
#include "app/features/satis/siparis_sevk/view/sayfa_siparis_sevk_arama.h"

#include "app/features/satis/siparis_sevk/state/cubit_for_siparis_sevk.h"
#include "app/features/satis/siparis_topla/state/cubit_for_siparis_toplama.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SayfaSiparisSevkArama::SayfaSiparisSevkArama(CubitForLojistikFisiEdit *holder)
    : SayfaSiparisSevkArama(
            holder, QStringLiteral("sayfaSiparisSevkArama"), QStringLiteral("SİPARİŞ SEVK"))
{}

SayfaSiparisSevkArama::SayfaSiparisSevkArama(CubitForLojistikFisiEdit *holder,
                                             const QString &objectName,
                                             const QString &title)
    : SayfaSiparisAramaTemel(
            holder, objectName, {title, QStringLiteral("Lütfen Sevk İçin Siparişi Seçiniz")})
{}

// The counts are compared as text, not as numbers: "4" and "4" give the short form, but "4" and
// "4.0" would give the long one.
QString SayfaSiparisSevkArama::satirSayisiText(const QString &read, const QString &total)
{
    if (read == total)
        return read + QStringLiteral(" SATIR");
    return read + QStringLiteral(" SATIR / ") + total + QStringLiteral(" SATIR");
}

// The list is virtual because search() sends whatever name it returns; a derived page changes the
// list without repeating the search.
QString SayfaSiparisSevkArama::listName() const
{
    return QStringLiteral("siparis_satis");
}

JsonMap SayfaSiparisSevkArama::searchBody(bool detailed) const
{
    return m_state.openOrdersBody(detailed, true);
}

QWidget *SayfaSiparisSevkArama::buildForPageContent(QWidget *context,
                                                    CubitForLojistikFisiEdit *holder)
{
    // The tab is read from the holder on each build, so the page keeps no tab number of its own.
    const int tab = holder->getMenuIndex();
    // The pickings tab has no search field and returns before the code that would make one.
    if (tab == 2) {
        // Coming back to a search tab makes a new field, which searches once more.
        forgetField(true);
        return buildCheckedPicks(context);
    }
    const bool detailed = tab == 1;
    // Both search tabs use field slot 0 and the same result object. They differ in the heading, in
    // refreshOnCallback, which is on just for the simple tab, and in the filter widget added
    // below.
    SearchTab search{.heading = line(context,
                                     detailed ? QStringLiteral("Detaylı Sipariş Arama")
                                              : QStringLiteral("Sipariş Arama"),
                                     TextTemplate::boldPrimary),
                     .field
                     = fieldFor(0,
                                {.objectName = QStringLiteral("siparisAramaField"),
                                 .look = {.refreshOnCallback = !detailed},
                                 .onSubmit = searchOnSubmit(QStringLiteral("shipping search")),
                                 .onClear = resetFilterOnClear()}),
                     .result = m_state.orderSearchResult.get(),
                     .card = [this](QWidget *c, const SimpleListableItem &row, int position) {
                         // The call goes through the virtual orderCard, so a derived page can draw
                         // its own card inside the same search.
                         return orderCard(c, row, position);
                     }};
    // The filter is offered on the detailed tab alone; search() likewise passes detailed as true
    // only for menu index 1.
    if (detailed)
        search.extras << m_state.filterWidget();
    return searchTab(context, search);
}

QCoro::Task<> SayfaSiparisSevkArama::search(QString text)
{
    // The request is a function that takes the flow, so the tab is looked up when the request is
    // run. It owns a copy of the text, which matters because this method is no coroutine and its
    // parameter is gone once it returns.
    SearchRequest request = [this, text](CubitForLojistikFisiEdit &flow) {
        return ListSearch{.listName = listName(),
                          .params = searchBody(flow.getMenuIndex() == 1),
                          .searchText = text,
                          .source = QStringLiteral("siparis_sevk"),
                          .into = m_state.orderSearchResult};
    };
    return runSearch(std::move(request));
}

// Shared frame of a search card: the numbered row with the order number comes first, then the
// given lines in their order, and the whole is wrapped in a button. The lines are handed over:
// adding them to the column makes them part of the card.
QWidget *SayfaSiparisSevkArama::card(QWidget *context,
                                     const SimpleListableItem &row,
                                     int position,
                                     const QList<QWidget *> &lines,
                                     std::function<void()> onTap)
{
    QWidget *content = cardContent(context,
                                   QStringLiteral("siparisKarti"),
                                   QStringLiteral("Sipariş No : "),
                                   row,
                                   position);
    for (QWidget *w : lines)
        cardColumn(content)->addWidget(w);
    return cardButton(context, content, position, std::move(onTap));
}

QWidget *SayfaSiparisSevkArama::pickerLine(QWidget *context,
                                           const QString &name,
                                           const QString &time)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("toplayanSatiri"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(line(context, QStringLiteral("Toplayan: "), TextTemplate::boldError));
    // The stretch of 1 gives name and time the remaining width, so the label keeps its natural
    // size.
    layout->addWidget(line(context, name + QStringLiteral(" @ ") + time, TextTemplate::bold), 1);
    return row;
}

QWidget *SayfaSiparisSevkArama::orderCard(QWidget *context,
                                          const SimpleListableItem &row,
                                          int position)
{
    const JsonMap a = row.attributes.value_or(JsonMap());
    // The first lines are the party's code and description, then the line count: line_awaiting "2"
    // with line_count "4" reads "2 SATIR / 4 SATIR".
    QList<QWidget *> lines{
            line(context, attr(a, "party_code"), TextTemplate::standart),
            line(context, attr(a, "party_desc"), TextTemplate::standart),
            line(context,
                 satirSayisiText(attr(a, "line_awaiting"), attr(a, "line_count")),
                 TextTemplate::boldPrimary),
    };
    // The picker is shown when the attribute has text. The card stays tappable even then; whether
    // the order may be opened is decided in siparisSec.
    if (!attr(a, "siparis_toplayan_reference").isEmpty())
        lines << pickerLine(
                context,
                CubitForSiparisToplama::displayName(attr(a, "siparis_toplayan_adsoyad"),
                                                    attr(a, "siparis_toplayan_username")),
                attr(a, "siparis_toplama_zamani"));
    // The tap comes later than this build, so cubit and page are held weakly and the row is
    // copied. With the cubit gone the tap does nothing.
    QPointer<CubitForSiparisSevk> flow(static_cast<CubitForSiparisSevk *>(holder()));
    QPointer<QWidget> page(this);
    QWidget *button = card(context, row, position, lines, [flow, page, row] {
        if (flow)
            AppErrorHandler::detach(flow->siparisSec(page, row), QStringLiteral("shipping card"));
    });
    // Puts the order's reference on the button as a property, 0 when the row has none.
    button->setProperty("siparisRef", row.reference.value_or(0));
    return button;
}

// Deletion and reload are one request: the reload button sends delete_reference 0, the delete
// action sends the picking's reference, and the answer goes into the result that buildCheckedPicks
// draws.
QCoro::Task<> SayfaSiparisSevkArama::toplamaListemiYukle(qint64 deleteRef)
{
    JsonMap body;
    body["filter_template"] = "sadece_kontrol_edilenler";
    body["delete_reference"] = deleteRef;
    return loadRecords(
            QStringLiteral("siparis_toplama"), std::move(body), m_state.activePicksResult);
}

// Draws what m_state.activePicksResult holds and starts no load while building; loads come from
// the reload button and the delete action.
QWidget *SayfaSiparisSevkArama::buildCheckedPicks(QWidget *context)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addSpacing(6);
    QPointer<SayfaSiparisSevkArama> self(this);
    auto *heading = new QHBoxLayout;
    heading->addWidget(
            line(context, QStringLiteral("Doğrulanan Toplamalar"), TextTemplate::boldPrimary), 1);
    heading->addWidget(WidgetUtilForButtons::reloadButton([self] {
        if (self)
            AppErrorHandler::detach(self->toplamaListemiYukle(), QStringLiteral("checked picks"));
    }));
    column->addLayout(heading);
    const ListableItemSearchResult &result = *m_state.activePicksResult;
    // When addLoading reports true the body ends here, with the heading and its reload button
    // already in place.
    if (addLoading(column, result))
        return body;
    // Deleting a checked picking is a right of its own; the server judges it as well.
    const bool canDelete = hasRight(QStringLiteral("pref.toplamayi_sil"));
    const QColor green(0x2E, 0x7D, 0x32);
    QPointer<CubitForSiparisSevk> flow(static_cast<CubitForSiparisSevk *>(holder()));
    QList<QWidget *> rows;
    for (const SimpleListableItem &record : result.itemList) {
        const JsonMap a = record.attributes.value_or(JsonMap());
        // The list is made anew for each record because the actions capture that record. Delete is
        // added first when the right is there, then "Aktar", which needs no right here.
        QList<SlidableAction> actions;
        if (canDelete)
            deleteAction(actions, [self, record] {
                if (self)
                    AppErrorHandler::detach(self->toplamaListemiYukle(record.reference.value_or(0)),
                                            QStringLiteral("checked pick removal"));
            });
        // This action starts the picking road. The page is passed as the context at the time of
        // the tap, and the test of flow keeps a destroyed cubit from being called.
        WidgetUtilForButtons::slidableAction(actions,
                                             green,
                                             QStringLiteral("check"),
                                             QStringLiteral("Aktar"),
                                             QStringLiteral("aktar"),
                                             [flow, self, record](QWidget *, const QString &) {
                                                 if (flow)
                                                     AppErrorHandler::detach(
                                                             flow->toplamaAktar(self, record),
                                                             QStringLiteral("checked pick"));
                                             });
        // The subtitle is one string with line breaks, five lines in all. The two times go through
        // the form date formatter, the other values are put in as attr returns them.
        const QString subtitle = QStringLiteral("Sipariş Tarihi : ")
                                 + UtilForMap::getAttrAsFormDateTime(a, "siparis_zamani")
                                 + QStringLiteral(" \nCari Kod : ") + attr(a, "cari_kod")
                                 + QStringLiteral(" \nCari Ünvan : ") + attr(a, "cari_unvan")
                                 + QStringLiteral(" \nToplama Zamanı : ")
                                 + UtilForMap::getAttrAsFormDateTime(a, "toplama_zamani")
                                 + QStringLiteral(" \nKarşılanan Satır : ")
                                 + attr(a, "karsilanan_satir_sayisi");
        // A picking without a code keeps the label and shows nothing after it.
        rows << recordRow(context,
                          record,
                          green,
                          QStringLiteral("Sipariş No : ") + record.code.value_or(QString()),
                          subtitle,
                          actions);
    }
    // The rows are collected first and added in one call, which is also made with an empty list
    // when there are no pickings.
    addRows(column, rows);
    return body;
}
